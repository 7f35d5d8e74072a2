<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru">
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
        <translation>Kulatá monstra přicházejí ve vlnách od okrajů pole a vlny rostou.<byte value="xd"/>
Střílej, než se k tobě dostanou: jediný dotek a sežerou tě.<byte value="xd"/>
Myš míří, levé tlačítko střílí, do zásobníku se vejde 12 nábojů.<byte value="xd"/>
<byte value="xd"/>
=====Klávesy:=====<byte value="xd"/>
WASD - chůze<byte value="xd"/>
DRŽET mezerník- nabíjení<byte value="xd"/>
Escape,P- pauza</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Hra skončila.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: chůze · myš: míření · levé tlačítko: střelba · držet mezerník: nabíjení · Escape, P: pauza · F1: nápověda</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Hra potřebuje WebGL, ale tento prohlížeč ho neposkytuje. Zapni hardwarovou akceleraci v nastavení prohlížeče, nebo otevři hru v jiném prohlížeči.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>chůze</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>nabíjení</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>nápověda</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Hra se zastavila</translation>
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
            <numerusform>Sežrali tě!<byte value="xd"/>
Ale na kontě máš %n monstrum!<byte value="xd"/>
%1 % tvých výstřelů zasáhlo cíl<byte value="xd"/>
Začít znovu?</numerusform>
            <numerusform>Sežrali tě!<byte value="xd"/>
Ale na kontě máš %n monstra!<byte value="xd"/>
%1 % tvých výstřelů zasáhlo cíl<byte value="xd"/>
Začít znovu?</numerusform>
            <numerusform>Sežrali tě!<byte value="xd"/>
Ale na kontě máš %n monster!<byte value="xd"/>
%1 % tvých výstřelů zasáhlo cíl<byte value="xd"/>
Začít znovu?</numerusform>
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
