<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="ru">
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
        <translation>Runde monster kjem inn frå kantane av banen i bølgjer, og bølgjene veks.<byte value="xd"/>
Skyt dei før dei når deg: éin berøring, og du blir eten.<byte value="xd"/>
Musa siktar, venstre knapp skyt, magasinet har plass til 12 skot.<byte value="xd"/>
<byte value="xd"/>
=====Tastar:=====<byte value="xd"/>
WASD - gå<byte value="xd"/>
HALD mellomrom- lad om<byte value="xd"/>
Escape,P- pause</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hjelp</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Spelet er over.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: gå · mus: sikt · venstre knapp: skyt · hald mellomrom: lad om · Escape, P: pause · F1: hjelp</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Spelet treng WebGL, og denne nettlesaren gjev det ikkje. Slå på maskinvareakselerasjon i innstillingane til nettlesaren, eller opne spelet i ein annan nettlesar.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>gå</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>lad om</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>hjelp</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Spelet stoppa</translation>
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
            <numerusform>Du vart eten!<byte value="xd"/>
Men du skaut %n monster!<byte value="xd"/>
%1% av skota dine trefte målet<byte value="xd"/>
Byrje på nytt?</numerusform>
            <numerusform>Du vart eten!<byte value="xd"/>
Men du skaut %n monster!<byte value="xd"/>
%1% av skota dine trefte målet<byte value="xd"/>
Byrje på nytt?</numerusform>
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
