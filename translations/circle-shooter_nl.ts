<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ru">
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
        <translation>Ronde monsters komen in golven van de randen van het veld, en de golven worden groter.<byte value="xd"/>
Schiet ze neer voordat ze je bereiken: één aanraking en je wordt opgegeten.<byte value="xd"/>
De muis richt, de linkerknop schiet, het magazijn bevat 12 kogels.<byte value="xd"/>
<byte value="xd"/>
=====Toetsen:=====<byte value="xd"/>
WASD - lopen<byte value="xd"/>
spatie INGEDRUKT HOUDEN- herladen<byte value="xd"/>
Escape,P- pauze</translation>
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
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: lopen · muis: richten · linkerknop: schieten · spatie ingedrukt houden: herladen · Escape, P: pauze · F1: help</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Het spel heeft WebGL nodig, maar deze browser biedt dat niet. Zet hardwareversnelling aan in de instellingen van de browser of open het spel in een andere browser.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>lopen</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>herladen</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Het spel is gestopt</translation>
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
            <numerusform>Je bent opgegeten!<byte value="xd"/>
Maar je hebt %n monster neergeschoten!<byte value="xd"/>
%1% van je schoten was raak<byte value="xd"/>
Opnieuw beginnen?</numerusform>
            <numerusform>Je bent opgegeten!<byte value="xd"/>
Maar je hebt %n monsters neergeschoten!<byte value="xd"/>
%1% van je schoten was raak<byte value="xd"/>
Opnieuw beginnen?</numerusform>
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
