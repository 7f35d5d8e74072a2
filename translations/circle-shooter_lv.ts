<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="ru">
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
        <translation>Apaļi monstri nāk viļņos no laukuma malām, un viļņi aug.<byte value="xd"/>
Šauj, pirms tie tevi sasniedz: viens pieskāriens, un tevi apēd.<byte value="xd"/>
Pele tēmē, kreisā poga šauj, aptverē ietilpst 12 patronas.<byte value="xd"/>
<byte value="xd"/>
=====Taustiņi:=====<byte value="xd"/>
WASD - iešana<byte value="xd"/>
TURĒT atstarpi- pārlādēšana<byte value="xd"/>
Escape,P- pauze</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Palīdzība</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Spēle ir beigusies.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Jauna spēle</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: iešana · pele: tēmēšana · kreisā poga: šaušana · turēt atstarpi: pārlādēšana · Escape, P: pauze · F1: palīdzība</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>Spēlei vajag WebGL, bet šī pārlūkprogramma to nenodrošina. Ieslēdz aparatūras paātrinājumu pārlūkprogrammas iestatījumos vai atver spēli citā pārlūkprogrammā.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>iešana</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>pārlādēšana</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>palīdzība</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>Spēle apstājās</translation>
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
            <numerusform>Tevi apēda!<byte value="xd"/>
Bet tu nošāvi %n monstru!<byte value="xd"/>
%1% tavu šāvienu trāpīja mērķī<byte value="xd"/>
Sākt no jauna?</numerusform>
            <numerusform>Tevi apēda!<byte value="xd"/>
Bet tu nošāvi %n monstrus!<byte value="xd"/>
%1% tavu šāvienu trāpīja mērķī<byte value="xd"/>
Sākt no jauna?</numerusform>
            <numerusform>Tevi apēda!<byte value="xd"/>
Bet tu nošāvi %n monstrus!<byte value="xd"/>
%1% tavu šāvienu trāpīja mērķī<byte value="xd"/>
Sākt no jauna?</numerusform>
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
