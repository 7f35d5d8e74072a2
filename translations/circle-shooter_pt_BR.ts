<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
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
        <translation>Monstros redondos chegam em ondas pelas bordas do campo, e as ondas crescem.<byte value="xd"/>
Atire antes que eles cheguem até você: um toque e você é devorado.<byte value="xd"/>
O mouse mira, o botão esquerdo atira, o carregador tem 12 balas.<byte value="xd"/>
<byte value="xd"/>
=====Teclas:=====<byte value="xd"/>
WASD - andar<byte value="xd"/>
SEGURAR espaço- recarregar<byte value="xd"/>
Escape,P- pausa</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>O jogo acabou.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: andar · mouse: mirar · botão esquerdo: atirar · segurar espaço: recarregar · Escape, P: pausa · F1: ajuda</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>O jogo precisa de WebGL, que este navegador não oferece. Ative a aceleração de hardware nas configurações do navegador ou abra o jogo em outro navegador.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>andar</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>recarregar</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>O jogo parou</translation>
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
            <numerusform>Você foi devorado!<byte value="xd"/>
Mas você abateu %n monstro!<byte value="xd"/>
%1% dos seus tiros acertaram o alvo<byte value="xd"/>
Começar de novo?</numerusform>
            <numerusform>Você foi devorado!<byte value="xd"/>
Mas você abateu %n monstros!<byte value="xd"/>
%1% dos seus tiros acertaram o alvo<byte value="xd"/>
Começar de novo?</numerusform>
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
