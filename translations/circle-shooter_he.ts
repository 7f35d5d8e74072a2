<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="ru">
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
        <translation>מפלצות עגולות מגיעות בגלים מקצוות השדה, והגלים הולכים וגדלים.<byte value="xd"/>
ירו בהן לפני שהן מגיעות אליכם: נגיעה אחת ואתם נטרפים.<byte value="xd"/>
העכבר מכוון, הכפתור השמאלי יורה, במחסנית יש מקום ל־12 כדורים.<byte value="xd"/>
<byte value="xd"/>
=====מקשים:=====<byte value="xd"/>
WASD - הליכה<byte value="xd"/>
החזקת רווח- טעינה מחדש<byte value="xd"/>
Escape,P- השהיה</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>המשחק נגמר.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: הליכה · עכבר: כיוון · הכפתור השמאלי: ירי · החזקת רווח: טעינה מחדש · Escape, P: השהיה · F1: עזרה</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>המשחק צריך WebGL, והדפדפן הזה לא מספק אותו. הפעילו האצת חומרה בהגדרות הדפדפן או פתחו את המשחק בדפדפן אחר.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>הליכה</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>המשחק נעצר</translation>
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
            <numerusform>נטרפתם!<byte value="xd"/>
אבל הפלתם %n מפלצת!<byte value="xd"/>
%1% מהיריות שלכם פגעו במטרה<byte value="xd"/>
להתחיל מחדש?</numerusform>
            <numerusform>נטרפתם!<byte value="xd"/>
אבל הפלתם %n מפלצות!<byte value="xd"/>
%1% מהיריות שלכם פגעו במטרה<byte value="xd"/>
להתחיל מחדש?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>יורה העיגולים</translation>
    </message>
</context>
</TS>
