<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="ru">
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
        <translation>Pyöreät hirviöt tulevat kentän reunoilta aaltoina, ja aallot kasvavat.<byte value="xd"/>
Ammu ne ennen kuin ne saavuttavat sinut: yksikin kosketus, ja sinut syödään.<byte value="xd"/>
Hiiri tähtää, vasen painike ampuu, lippaaseen mahtuu 12 panosta.<byte value="xd"/>
<byte value="xd"/>
=====Näppäimet:=====<byte value="xd"/>
WASD - liikkuminen<byte value="xd"/>
PIDÄ välilyöntiä- lataus<byte value="xd"/>
Escape,P- tauko</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Peli on päättynyt.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Uusi peli</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: liikkuminen · hiiri: tähtäys · vasen painike: ammunta · pidä välilyöntiä: lataus · Escape, P: tauko · F1: ohje</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Peli tarvitsee WebGL:n, jota tämä selain ei tarjoa. Ota laitteistokiihdytys käyttöön selaimen asetuksista tai avaa peli toisessa selaimessa.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>liikkuminen</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>lataus</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>ohje</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Peli pysähtyi</translation>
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
            <numerusform>Sinut syötiin!<byte value="xd"/>
Mutta ammuit %n hirviön!<byte value="xd"/>
%1 % laukauksistasi osui maaliin<byte value="xd"/>
Aloitetaanko alusta?</numerusform>
            <numerusform>Sinut syötiin!<byte value="xd"/>
Mutta ammuit %n hirviötä!<byte value="xd"/>
%1 % laukauksistasi osui maaliin<byte value="xd"/>
Aloitetaanko alusta?</numerusform>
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
