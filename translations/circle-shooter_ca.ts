<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="ru">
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
        <translation>Monstres rodons arriben en onades des de les vores del camp, i les onades creixen.<byte value="xd"/>
Dispara abans que t&apos;atrapin: un sol toc i et devoren.<byte value="xd"/>
El ratolí apunta, el botó esquerre dispara, el carregador té 12 bales.<byte value="xd"/>
<byte value="xd"/>
=====Tecles:=====<byte value="xd"/>
WASD - moure&apos;s<byte value="xd"/>
MANTENIR espai- recarregar<byte value="xd"/>
Escape,P- pausa</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>La partida s&apos;ha acabat.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: moure&apos;s · ratolí: apuntar · botó esquerre: disparar · mantenir espai: recarregar · Escape, P: pausa · F1: ajuda</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>El joc necessita WebGL, i aquest navegador no l&apos;ofereix. Activa l&apos;acceleració per maquinari a la configuració del navegador o obre el joc en un altre navegador.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>moure&apos;s</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>recarregar</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>El joc s&apos;ha aturat</translation>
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
            <numerusform>T&apos;han devorat!<byte value="xd"/>
Però has abatut %n monstre!<byte value="xd"/>
El %1% dels teus trets ha fet blanc<byte value="xd"/>
Vols tornar a començar?</numerusform>
            <numerusform>T&apos;han devorat!<byte value="xd"/>
Però has abatut %n monstres!<byte value="xd"/>
El %1% dels teus trets ha fet blanc<byte value="xd"/>
Vols tornar a començar?</numerusform>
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
