<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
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
        <translation>Okrągłe potwory nadchodzą falami od krawędzi pola, a fale rosną.<byte value="xd"/>
Strzelaj, zanim cię dopadną: jeden dotyk i zostajesz pożarty.<byte value="xd"/>
Mysz celuje, lewy przycisk strzela, magazynek mieści 12 naboi.<byte value="xd"/>
<byte value="xd"/>
=====Klawisze:=====<byte value="xd"/>
WASD - ruch<byte value="xd"/>
PRZYTRZYMAJ spację- przeładowanie<byte value="xd"/>
Escape,P- pauza</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Gra skończona.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: ruch · mysz: celowanie · lewy przycisk: strzał · przytrzymaj spację: przeładowanie · Escape, P: pauza · F1: pomoc</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Gra potrzebuje WebGL, a ta przeglądarka go nie udostępnia. Włącz akcelerację sprzętową w ustawieniach przeglądarki albo otwórz grę w innej przeglądarce.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>ruch</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>przeładowanie</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Gra się zatrzymała</translation>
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
            <numerusform>Pożarto cię!<byte value="xd"/>
Ale na koncie masz %n potwora!<byte value="xd"/>
%1% twoich strzałów trafiło w cel<byte value="xd"/>
Zacząć od nowa?</numerusform>
            <numerusform>Pożarto cię!<byte value="xd"/>
Ale na koncie masz %n potwory!<byte value="xd"/>
%1% twoich strzałów trafiło w cel<byte value="xd"/>
Zacząć od nowa?</numerusform>
            <numerusform>Pożarto cię!<byte value="xd"/>
Ale na koncie masz %n potworów!<byte value="xd"/>
%1% twoich strzałów trafiło w cel<byte value="xd"/>
Zacząć od nowa?</numerusform>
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
