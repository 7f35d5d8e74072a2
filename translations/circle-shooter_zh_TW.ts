<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ru">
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
        <translation>圓形怪物從場地邊緣一波波湧來，而且一波比一波大。<byte value="xd"/>
在它們碰到你之前開槍：一碰就會被吃掉。<byte value="xd"/>
滑鼠瞄準，左鍵射擊，彈匣可裝12發子彈。<byte value="xd"/>
<byte value="xd"/>
=====按鍵:=====<byte value="xd"/>
WASD - 移動<byte value="xd"/>
按住空白鍵- 換彈<byte value="xd"/>
Escape,P- 暫停</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>遊戲結束。</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD：移動 · 滑鼠：瞄準 · 左鍵：射擊 · 按住空白鍵：換彈 · Escape、P：暫停 · F1：說明</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>遊戲需要 WebGL，但此瀏覽器不提供。請在瀏覽器設定中開啟硬體加速，或在其他瀏覽器中開啟遊戲。</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>換彈</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>遊戲已停止</translation>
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
            <numerusform>你被吃掉了！<byte value="xd"/>
但你擊敗了%n隻怪物！<byte value="xd"/>
你的射擊命中率為%1%<byte value="xd"/>
要重新開始嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>圓圈射手</translation>
    </message>
</context>
</TS>
