<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="ru">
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
        <translation>Thig uilebheistean cruinne a-steach o oirean an raoin nan tonnan, agus fàsaidh na tonnan.<byte value="xd"/>
Loisg orra mus ruig iad thu: ma bheanas fear dhiubh riut, ithidh e thu.<byte value="xd"/>
Cuimsichidh an luchag, loisgidh am putan clì, tha àite do 12 peilear san inneal-luchdaidh.<byte value="xd"/>
<byte value="xd"/>
=====Iuchraichean:=====<byte value="xd"/>
WASD - coiseachd<byte value="xd"/>
CUM sìos Space- ath-luchdadh<byte value="xd"/>
Escape,P- stad</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Cobhair</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Tha an geama seachad.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Geama ùr</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: coiseachd · luchag: cuimseachadh · putan clì: losgadh · cum sìos Space: ath-luchdadh · Escape, P: stad · F1: cobhair</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Feumaidh an geama WebGL ach chan eil am brabhsair seo ga thoirt dha. Cuir an luathachadh bathair-chruaidh air ann an roghainnean a&apos; bhrabhsair no fosgail an geama ann am brabhsair eile.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>coiseachd</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>ath-luchdadh</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>stad</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>cobhair</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Sguir an geama</translation>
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
            <numerusform>Chaidh d&apos; ithe!<byte value="xd"/>
Ach mharbh thu %n uilebheist!<byte value="xd"/>
Bhuail %1% dhe na h-urchairean agad an targaid<byte value="xd"/>
A bheil thu airson tòiseachadh às ùr?</numerusform>
            <numerusform>Chaidh d&apos; ithe!<byte value="xd"/>
Ach mharbh thu %n uilebheist!<byte value="xd"/>
Bhuail %1% dhe na h-urchairean agad an targaid<byte value="xd"/>
A bheil thu airson tòiseachadh às ùr?</numerusform>
            <numerusform>Chaidh d&apos; ithe!<byte value="xd"/>
Ach mharbh thu %n uilebheistean!<byte value="xd"/>
Bhuail %1% dhe na h-urchairean agad an targaid<byte value="xd"/>
A bheil thu airson tòiseachadh às ùr?</numerusform>
            <numerusform>Chaidh d&apos; ithe!<byte value="xd"/>
Ach mharbh thu %n uilebheist!<byte value="xd"/>
Bhuail %1% dhe na h-urchairean agad an targaid<byte value="xd"/>
A bheil thu airson tòiseachadh às ùr?</numerusform>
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
