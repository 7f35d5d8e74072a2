<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="ru">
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
        <translation>Okrugla čudovišta dolaze u valovima s rubova polja, a valovi rastu.<byte value="xd"/>
Pucaj prije nego što te dosegnu: jedan dodir i pojedu te.<byte value="xd"/>
Miš cilja, lijeva tipka puca, u spremnik stane 12 metaka.<byte value="xd"/>
<byte value="xd"/>
=====Tipke:=====<byte value="xd"/>
WASD - kretanje<byte value="xd"/>
DRŽI razmaknicu- punjenje<byte value="xd"/>
Escape,P- stanka</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoć</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Igra je završena.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nova igra</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: kretanje · miš: ciljanje · lijeva tipka: pucanje · drži razmaknicu: punjenje · Escape, P: stanka · F1: pomoć</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Igra treba WebGL, a ovaj ga preglednik ne pruža. Uključi hardversko ubrzanje u postavkama preglednika ili otvori igru u drugom pregledniku.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>kretanje</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>punjenje</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>stanka</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>pomoć</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Igra se zaustavila</translation>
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
            <numerusform>Pojeli su te!<byte value="xd"/>
Ali pogođeno je %n čudovište!<byte value="xd"/>
%1% tvojih hitaca pogodilo je cilj<byte value="xd"/>
Igrati ponovno?</numerusform>
            <numerusform>Pojeli su te!<byte value="xd"/>
Ali pogođena su %n čudovišta!<byte value="xd"/>
%1% tvojih hitaca pogodilo je cilj<byte value="xd"/>
Igrati ponovno?</numerusform>
            <numerusform>Pojeli su te!<byte value="xd"/>
Ali pogođeno je %n čudovišta!<byte value="xd"/>
%1% tvojih hitaca pogodilo je cilj<byte value="xd"/>
Igrati ponovno?</numerusform>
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
