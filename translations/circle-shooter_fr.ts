<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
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
        <translation>Des monstres ronds arrivent par vagues des bords du terrain, et les vagues grossissent.<byte value="xd"/>
Tirez avant qu&apos;ils ne vous atteignent : un seul contact et vous êtes dévoré.<byte value="xd"/>
La souris vise, le bouton gauche tire, le chargeur contient 12 balles.<byte value="xd"/>
<byte value="xd"/>
=====Touches :=====<byte value="xd"/>
WASD - se déplacer<byte value="xd"/>
MAINTENIR Espace- recharger<byte value="xd"/>
Escape,P- pause</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nouvelle partie</translation>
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
            <numerusform>Vous avez été dévoré !<byte value="xd"/>
Mais vous avez abattu %n monstre !<byte value="xd"/>
%1 % de vos tirs ont atteint leur cible<byte value="xd"/>
Recommencer ?</numerusform>
            <numerusform>Vous avez été dévoré !<byte value="xd"/>
Mais vous avez abattu %n monstres !<byte value="xd"/>
%1 % de vos tirs ont atteint leur cible<byte value="xd"/>
Recommencer ?</numerusform>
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
