<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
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
        <translation>Mostri rotondi arrivano a ondate dai bordi del campo, e le ondate crescono.<byte value="xd"/>
Spara prima che ti raggiungano: basta un tocco e vieni divorato.<byte value="xd"/>
Il mouse mira, il tasto sinistro spara, il caricatore contiene 12 colpi.<byte value="xd"/>
<byte value="xd"/>
=====Tasti:=====<byte value="xd"/>
WASD - camminare<byte value="xd"/>
TENERE premuto spazio- ricaricare<byte value="xd"/>
Escape,P- pausa</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: camminare · mouse: mirare · tasto sinistro: sparare · tenere premuto spazio: ricaricare · Escape, P: pausa · F1: aiuto</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Il gioco ha bisogno di WebGL, che questo browser non fornisce. Attiva l&apos;accelerazione hardware nelle impostazioni del browser o apri il gioco in un altro browser.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>camminare</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>ricaricare</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Il gioco si è fermato</translation>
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
            <numerusform>Sei stato divorato!<byte value="xd"/>
Ma hai abbattuto %n mostro!<byte value="xd"/>
Il %1% dei tuoi colpi è andato a segno<byte value="xd"/>
Ricominciare?</numerusform>
            <numerusform>Sei stato divorato!<byte value="xd"/>
Ma hai abbattuto %n mostri!<byte value="xd"/>
Il %1% dei tuoi colpi è andato a segno<byte value="xd"/>
Ricominciare?</numerusform>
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
