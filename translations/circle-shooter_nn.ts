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
