<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru">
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
        <translation>Yuvarlak canavarlar alanın kenarlarından dalgalar halinde geliyor ve dalgalar büyüyor.<byte value="xd"/>
Sana ulaşmadan onları vur: tek bir dokunuş seni yer.<byte value="xd"/>
Fare nişan alır, sol tuş ateş eder, şarjöre 12 mermi sığar.<byte value="xd"/>
<byte value="xd"/>
=====Tuşlar:=====<byte value="xd"/>
WASD - yürüme<byte value="xd"/>
Boşluk tuşunu BASILI TUT- şarjör doldurma<byte value="xd"/>
Escape,P- duraklatma</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Oyun bitti.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: yürüme · fare: nişan alma · sol tuş: ateş etme · Boşluk tuşunu basılı tut: şarjör doldurma · Escape, P: duraklatma · F1: yardım</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Oyunun WebGL&apos;e ihtiyacı var, ama bu tarayıcı bunu sağlamıyor. Tarayıcının ayarlarından donanım hızlandırmayı aç ya da oyunu başka bir tarayıcıda aç.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>yürüme</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>şarjör doldurma</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>duraklatma</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>yardım</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Oyun durdu</translation>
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
            <numerusform>Seni yediler!<byte value="xd"/>
Ama %n canavar vurdun!<byte value="xd"/>
İsabet oranın: %%1<byte value="xd"/>
Yeniden başlamak ister misin?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>Circle Shooter</translation>
    </message>
</context>
</TS>
