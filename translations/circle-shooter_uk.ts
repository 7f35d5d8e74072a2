<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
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
        <translation>Круглі монстри йдуть із країв поля хвилями, і хвилі ростуть.<byte value="xd"/>
Стріляйте, поки вони не дісталися до вас: дотик з’їдає.<byte value="xd"/>
Миша цілиться, ліва кнопка стріляє, у магазині 12 набоїв.<byte value="xd"/>
<byte value="xd"/>
=====Клавіші:=====<byte value="xd"/>
WASD - рух<byte value="xd"/>
ТРИМАТИ пробіл- перезаряджання<byte value="xd"/>
Escape,P- пауза</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Гру закінчено.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: рух · миша: приціл · ліва кнопка: вогонь · тримати пробіл: перезаряджання · Escape, P: пауза · F1: довідка</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Грі потрібен WebGL, а цей браузер його не надає. Увімкніть апаратне прискорення в налаштуваннях браузера або відкрийте гру в іншому браузері.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>рух</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>перезаряджання</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Гра зупинилася</translation>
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
            <numerusform>Вас з’їли!<byte value="xd"/>
Але на вашому рахунку %n монстр!<byte value="xd"/>
%1% ваших пострілів влучили в ціль<byte value="xd"/>
Почати знову?</numerusform>
            <numerusform>Вас з’їли!<byte value="xd"/>
Але на вашому рахунку %n монстри!<byte value="xd"/>
%1% ваших пострілів влучили в ціль<byte value="xd"/>
Почати знову?</numerusform>
            <numerusform>Вас з’їли!<byte value="xd"/>
Але на вашому рахунку %n монстрів!<byte value="xd"/>
%1% ваших пострілів влучили в ціль<byte value="xd"/>
Почати знову?</numerusform>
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
