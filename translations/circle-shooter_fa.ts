<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="ru">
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
        <translation>هیولاهای گرد موج‌موج از لبه‌های زمین بازی می‌آیند و موج‌ها بزرگ‌تر می‌شوند.<byte value="xd"/>
پیش از آنکه به شما برسند شلیک کنید: یک تماس شما را می‌بلعد.<byte value="xd"/>
ماوس نشانه می‌گیرد، دکمه چپ شلیک می‌کند، خشاب 12 گلوله جا دارد.<byte value="xd"/>
<byte value="xd"/>
=====کلیدها:=====<byte value="xd"/>
WASD - راه رفتن<byte value="xd"/>
نگه داشتن فاصله- پر کردن خشاب<byte value="xd"/>
Escape,P- مکث</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>راهنما</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>بازی تمام شد.</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>بازی تازه</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD: راه رفتن · ماوس: نشانه‌گیری · دکمه چپ: شلیک · نگه داشتن فاصله: پر کردن خشاب · Escape، P: مکث · F1: راهنما</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>بازی به WebGL نیاز دارد و این مرورگر آن را فراهم نمی‌کند. شتاب‌دهی سخت‌افزاری را در تنظیمات مرورگر روشن کنید یا بازی را در مرورگر دیگری باز کنید.</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>راه رفتن</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>پر کردن خشاب</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>بازی متوقف شد</translation>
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
            <numerusform>شما را خوردند!<byte value="xd"/>
اما %n هیولا را زدید!<byte value="xd"/>
%1% از تیرهای شما به هدف خورد<byte value="xd"/>
از نو شروع کنیم؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>تیرانداز دایره</translation>
    </message>
</context>
</TS>
