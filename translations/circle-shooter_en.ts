<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <translation>Round monsters come in from the edges of the field in waves, and the waves grow.<byte value="xd"/>
Shoot them before they reach you: a touch eats you.<byte value="xd"/>
The mouse aims, the left button fires, the magazine holds 12 rounds.<byte value="xd"/>
<byte value="xd"/>
=====Keys:=====<byte value="xd"/>
WASD - walking<byte value="xd"/>
HOLD space- reloading<byte value="xd"/>
Escape,P- pause</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: walk · mouse: aim · left button: fire · hold Space: reload · Escape, P: pause · F1: help</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>walk</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>reload</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>The game needs WebGL, which this browser does not give it. Turn on hardware acceleration in the browser&apos;s settings, or open the game in another browser.</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>The game stopped</translation>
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
            <numerusform>You have been eaten!<byte value="xd"/>
But you shot %n monster!<byte value="xd"/>
%1% of your shots hit the target<byte value="xd"/>
Start again?</numerusform>
            <numerusform>You have been eaten!<byte value="xd"/>
But you shot %n monsters!<byte value="xd"/>
%1% of your shots hit the target<byte value="xd"/>
Start again?</numerusform>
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
