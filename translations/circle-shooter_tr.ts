<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru">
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
        <translation>Yuvarlak canavarlar alanın kenarlarından dalgalar halinde geliyor ve dalgalar büyüyor.<byte value="xd"/>
Sana ulaşmadan onları vur: tek bir dokunuş seni yer.<byte value="xd"/>
Fare nişan alır, sol tuş ateş eder, şarjöre 12 mermi sığar.<byte value="xd"/>
<byte value="xd"/>
=====Tuşlar:=====<byte value="xd"/>
WASD - yürüme<byte value="xd"/>
Boşluk tuşunu BASILI TUT- şarjör doldurma<byte value="xd"/>
Escape,P- duraklatma</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>Oyun bitti.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Yeni oyun</translation>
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
            <numerusform>Seni yediler!<byte value="xd"/>
Ama %n canavar vurdun!<byte value="xd"/>
İsabet oranın: %%1<byte value="xd"/>
Yeniden başlamak ister misin?</numerusform>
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
