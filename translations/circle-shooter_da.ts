<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="ru">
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
        <translation>Runde monstre kommer ind fra banens kanter i bølger, og bølgerne vokser.<byte value="xd"/>
Skyd dem, før de når dig: én berøring, og du bliver ædt.<byte value="xd"/>
Musen sigter, venstre knap skyder, magasinet rummer 12 patroner.<byte value="xd"/>
<byte value="xd"/>
=====Taster:=====<byte value="xd"/>
WASD - gå<byte value="xd"/>
HOLD mellemrum- genlad<byte value="xd"/>
Escape,P- pause</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hjælp</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Spillet er slut.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nyt spil</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: gå · mus: sigt · venstre knap: skyd · hold mellemrum: genlad · Escape, P: pause · F1: hjælp</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Spillet kræver WebGL, som denne browser ikke giver det. Slå hardwareacceleration til i browserens indstillinger, eller åbn spillet i en anden browser.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>gå</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>genlad</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>hjælp</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Spillet stoppede</translation>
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
            <numerusform>Du er blevet ædt!<byte value="xd"/>
Men du skød %n monster!<byte value="xd"/>
%1% af dine skud ramte målet<byte value="xd"/>
Start forfra?</numerusform>
            <numerusform>Du er blevet ædt!<byte value="xd"/>
Men du skød %n monstre!<byte value="xd"/>
%1% af dine skud ramte målet<byte value="xd"/>
Start forfra?</numerusform>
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
