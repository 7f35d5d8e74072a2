<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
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
        <translation>Runde Monster kommen in Wellen von den Rändern des Feldes, und die Wellen wachsen.<byte value="xd"/>
Schieß sie ab, bevor sie dich erreichen: Eine Berührung, und du wirst gefressen.<byte value="xd"/>
Die Maus zielt, die linke Taste schießt, das Magazin fasst 12 Patronen.<byte value="xd"/>
<byte value="xd"/>
=====Tasten:=====<byte value="xd"/>
WASD - laufen<byte value="xd"/>
Leertaste HALTEN- nachladen<byte value="xd"/>
Escape,P- Pause</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: laufen · Maus: zielen · linke Taste: schießen · Leertaste halten: nachladen · Escape, P: Pause · F1: Hilfe</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Das Spiel braucht WebGL, und dieser Browser bietet es nicht. Schalte die Hardwarebeschleunigung in den Einstellungen des Browsers ein oder öffne das Spiel in einem anderen Browser.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>laufen</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>nachladen</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Das Spiel wurde beendet</translation>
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
            <numerusform>Du wurdest gefressen!<byte value="xd"/>
Aber du hast %n Monster erlegt!<byte value="xd"/>
%1% deiner Schüsse haben getroffen<byte value="xd"/>
Noch einmal spielen?</numerusform>
            <numerusform>Du wurdest gefressen!<byte value="xd"/>
Aber du hast %n Monster erlegt!<byte value="xd"/>
%1% deiner Schüsse haben getroffen<byte value="xd"/>
Noch einmal spielen?</numerusform>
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
