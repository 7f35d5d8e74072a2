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
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD : se déplacer · souris : viser · bouton gauche : tirer · maintenir Espace : recharger · Escape, P : pause · F1 : aide</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Le jeu a besoin de WebGL, que ce navigateur ne fournit pas. Activez l&apos;accélération matérielle dans les paramètres du navigateur ou ouvrez le jeu dans un autre navigateur.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>se déplacer</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>recharger</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Le jeu s&apos;est arrêté</translation>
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
