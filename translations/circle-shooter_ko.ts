<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ru">
<context>
    <name>Help</name>
    <message>
        <source>Круглые монстры идут с краёв поля волнами, и волны растут.<byte value="xd"/>
Стреляйте, пока они не добрались до вас: касание съедает.<byte value="xd"/>
Мышь целится, левая кнопка стреляет, в магазине 12 патронов.<byte value="xd"/>
<byte value="xd"/>
=====Клавиши:=====<byte value="xd"/>
WASD - движение<byte value="xd"/>
ДЕРЖАТЬ пробел- перезарядка<byte value="xd"/>
Escape,P- пауза</source>
        <translation>둥근 괴물들이 필드 가장자리에서 무리 지어 몰려오고, 무리는 점점 커집니다.<byte value="xd"/>
괴물이 닿기 전에 쏘세요: 닿으면 잡아먹힙니다.<byte value="xd"/>
마우스로 조준하고 왼쪽 버튼으로 쏩니다. 탄창에는 12발이 들어갑니다.<byte value="xd"/>
<byte value="xd"/>
=====키:=====<byte value="xd"/>
WASD - 이동<byte value="xd"/>
스페이스 길게 누르기- 재장전<byte value="xd"/>
Escape,P- 일시 정지</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>게임이 끝났습니다.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: 이동 · 마우스: 조준 · 왼쪽 버튼: 사격 · 스페이스 길게 누르기: 재장전 · Escape, P: 일시 정지 · F1: 도움말</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>이 게임에는 WebGL이 필요하지만 이 브라우저에서는 사용할 수 없습니다. 브라우저 설정에서 하드웨어 가속을 켜거나 다른 브라우저에서 게임을 여세요.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>재장전</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>게임이 멈췄습니다</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>Вас заели!<byte value="xd"/>
Но вы настреляли %n монстров!<byte value="xd"/>
%1% ваших выстрелов достигла цели<byte value="xd"/>
Начать заново?</source>
        <translation>
            <numerusform>잡아먹혔습니다!<byte value="xd"/>
하지만 괴물을 %n마리 쓰러뜨렸습니다!<byte value="xd"/>
명중률: %1%<byte value="xd"/>
다시 시작하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>서클 슈터</translation>
    </message>
</context>
</TS>
