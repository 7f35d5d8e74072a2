<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="ru">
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
        <translation>Кръгли чудовища идват на вълни от краищата на полето и вълните растат.<byte value="xd"/>
Стреляйте, преди да са стигнали до вас: едно докосване и ви изяждат.<byte value="xd"/>
Мишката се прицелва, левият бутон стреля, в пълнителя има 12 патрона.<byte value="xd"/>
<byte value="xd"/>
=====Клавиши:=====<byte value="xd"/>
WASD - движение<byte value="xd"/>
ЗАДРЪЖТЕ интервал- презареждане<byte value="xd"/>
Escape,P- пауза</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Помощ</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Играта свърши.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Нова игра</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: движение · мишка: прицел · ляв бутон: стрелба · задръжте интервал: презареждане · Escape, P: пауза · F1: помощ</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Играта се нуждае от WebGL, а този браузър не го поддържа. Включете хардуерното ускорение в настройките на браузъра или отворете играта в друг браузър.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>движение</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>презареждане</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>помощ</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Играта спря</translation>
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
            <numerusform>Изядоха ви!<byte value="xd"/>
Но застреляхте %n чудовище!<byte value="xd"/>
%1% от изстрелите ви улучиха целта<byte value="xd"/>
Да започнем отначало?</numerusform>
            <numerusform>Изядоха ви!<byte value="xd"/>
Но застреляхте %n чудовища!<byte value="xd"/>
%1% от изстрелите ви улучиха целта<byte value="xd"/>
Да започнем отначало?</numerusform>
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
