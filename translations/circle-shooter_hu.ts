<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="ru">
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
        <translation>Kerek szörnyek jönnek hullámokban a pálya széleiről, és a hullámok egyre nőnek.<byte value="xd"/>
Lőj, mielőtt elérnek: egyetlen érintés, és megesznek.<byte value="xd"/>
Az egér céloz, a bal gomb lő, a tárban 12 lőszer fér el.<byte value="xd"/>
<byte value="xd"/>
=====Billentyűk:=====<byte value="xd"/>
WASD - mozgás<byte value="xd"/>
szóköz NYOMVA TARTÁSA- újratöltés<byte value="xd"/>
Escape,P- szünet</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>A játék véget ért.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: mozgás · egér: célzás · bal gomb: lövés · szóköz nyomva tartása: újratöltés · Escape, P: szünet · F1: súgó</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>A játékhoz WebGL kell, de ez a böngésző nem biztosítja. Kapcsold be a hardveres gyorsítást a böngésző beállításaiban, vagy nyisd meg a játékot egy másik böngészőben.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>mozgás</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>újratöltés</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>szünet</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>súgó</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>A játék leállt</translation>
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
            <numerusform>Megettek!<byte value="xd"/>
De %n szörnyet lelőttél!<byte value="xd"/>
Találati arányod: %1%<byte value="xd"/>
Újrakezded?</numerusform>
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
