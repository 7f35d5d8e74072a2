<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="ru">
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
        <translation>Okrúhle príšery prichádzajú vo vlnách z okrajov poľa a vlny rastú.<byte value="xd"/>
Strieľaj, kým sa k tebe nedostanú: jediný dotyk a zožerú ťa.<byte value="xd"/>
Myš mieri, ľavé tlačidlo strieľa, do zásobníka sa zmestí 12 nábojov.<byte value="xd"/>
<byte value="xd"/>
=====Klávesy:=====<byte value="xd"/>
WASD - chôdza<byte value="xd"/>
DRŽAŤ medzerník- nabíjanie<byte value="xd"/>
Escape,P- pauza</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Hra sa skončila.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: chôdza · myš: mierenie · ľavé tlačidlo: streľba · držať medzerník: nabíjanie · Escape, P: pauza · F1: pomocník</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Hra potrebuje WebGL, ale tento prehliadač ho neposkytuje. Zapni hardvérovú akceleráciu v nastaveniach prehliadača alebo otvor hru v inom prehliadači.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>chôdza</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>nabíjanie</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>pomocník</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Hra sa zastavila</translation>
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
            <numerusform>Zožrali ťa!<byte value="xd"/>
Ale na konte máš %n príšeru!<byte value="xd"/>
%1 % tvojich výstrelov zasiahlo cieľ<byte value="xd"/>
Začať znova?</numerusform>
            <numerusform>Zožrali ťa!<byte value="xd"/>
Ale na konte máš %n príšery!<byte value="xd"/>
%1 % tvojich výstrelov zasiahlo cieľ<byte value="xd"/>
Začať znova?</numerusform>
            <numerusform>Zožrali ťa!<byte value="xd"/>
Ale na konte máš %n príšer!<byte value="xd"/>
%1 % tvojich výstrelov zasiahlo cieľ<byte value="xd"/>
Začať znova?</numerusform>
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
