<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru">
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
        <translation>تأتي وحوش مستديرة من أطراف الساحة في موجات، والموجات تكبر.<byte value="xd"/>
أطلق النار عليها قبل أن تصل إليك: لمسة واحدة تلتهمك.<byte value="xd"/>
الفأرة تصوب، والزر الأيسر يطلق النار، ويتسع المخزن لـ 12 طلقة.<byte value="xd"/>
<byte value="xd"/>
=====المفاتيح:=====<byte value="xd"/>
WASD - المشي<byte value="xd"/>
الضغط المستمر على المسافة- إعادة التعبئة<byte value="xd"/>
Escape,P- إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: المشي · الفأرة: التصويب · الزر الأيسر: إطلاق النار · الضغط المستمر على المسافة: إعادة التعبئة · Escape، P: إيقاف مؤقت · F1: مساعدة</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>تحتاج اللعبة إلى WebGL، وهذا المتصفح لا يوفره. فعّل تسريع العتاد في إعدادات المتصفح، أو افتح اللعبة في متصفح آخر.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>المشي</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>إعادة التعبئة</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>توقفت اللعبة</translation>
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
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحوش!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحش!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحشين!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحوش!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحشًا!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
            <numerusform>لقد التهمتك الوحوش!<byte value="xd"/>
لكنك أسقطت %n وحش!<byte value="xd"/>
%1% من طلقاتك أصابت الهدف<byte value="xd"/>
هل تريد البدء من جديد؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>رامي الدوائر</translation>
    </message>
</context>
</TS>
