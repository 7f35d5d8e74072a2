<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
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
        <translation>圆形怪物从场地边缘一波波涌来，而且一波比一波大。<byte value="xd"/>
在它们碰到你之前开枪：一碰就会被吃掉。<byte value="xd"/>
鼠标瞄准，左键射击，弹匣可装12发子弹。<byte value="xd"/>
<byte value="xd"/>
=====按键:=====<byte value="xd"/>
WASD - 移动<byte value="xd"/>
按住空格键- 换弹<byte value="xd"/>
Escape,P- 暂停</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>游戏结束。</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD：移动 · 鼠标：瞄准 · 左键：射击 · 按住空格键：换弹 · Escape、P：暂停 · F1：帮助</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>游戏需要 WebGL，但此浏览器不提供。请在浏览器设置中开启硬件加速，或在其他浏览器中打开游戏。</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>换弹</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>游戏已停止</translation>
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
            <numerusform>你被吃掉了！<byte value="xd"/>
但你击败了%n个怪物！<byte value="xd"/>
你的射击命中率为%1%<byte value="xd"/>
重新开始吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>圆圈射手</translation>
    </message>
</context>
</TS>
