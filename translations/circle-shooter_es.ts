<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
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
        <translation>Monstruos redondos llegan en oleadas desde los bordes del campo, y las oleadas crecen.<byte value="xd"/>
Dispara antes de que te alcancen: un solo roce y te devoran.<byte value="xd"/>
El ratón apunta, el botón izquierdo dispara, el cargador tiene 12 balas.<byte value="xd"/>
<byte value="xd"/>
=====Teclas:=====<byte value="xd"/>
WASD - moverse<byte value="xd"/>
MANTENER espacio- recargar<byte value="xd"/>
Escape,P- pausa</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: moverse · ratón: apuntar · botón izquierdo: disparar · mantener espacio: recargar · Escape, P: pausa · F1: ayuda</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>El juego necesita WebGL y este navegador no lo ofrece. Activa la aceleración por hardware en la configuración del navegador o abre el juego en otro navegador.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>moverse</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>recargar</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>El juego se ha detenido</translation>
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
            <numerusform>¡Te han devorado!<byte value="xd"/>
¡Pero has abatido %n monstruo!<byte value="xd"/>
El %1% de tus disparos dio en el blanco<byte value="xd"/>
¿Empezar de nuevo?</numerusform>
            <numerusform>¡Te han devorado!<byte value="xd"/>
¡Pero has abatido %n monstruos!<byte value="xd"/>
El %1% de tus disparos dio en el blanco<byte value="xd"/>
¿Empezar de nuevo?</numerusform>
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
