<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru">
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
        <translation>丸いモンスターがフィールドの端から波のように押し寄せ、波はだんだん大きくなります。<byte value="xd"/>
たどり着かれる前に撃ちましょう。触れられると食べられてしまいます。<byte value="xd"/>
マウスで狙い、左ボタンで撃ちます。マガジンには12発入ります。<byte value="xd"/>
<byte value="xd"/>
=====キー:=====<byte value="xd"/>
WASD - 移動<byte value="xd"/>
スペースを長押し- リロード<byte value="xd"/>
Escape,P- ポーズ</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Игра окончена.</source>
        <translation>ゲームオーバー。</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>WASD: движение · мышь: прицел · левая кнопка: огонь · держать пробел: перезарядка · Escape, P: пауза · F1: помощь</source>
        <translation>WASD：移動 · マウス：照準 · 左ボタン：射撃 · スペースを長押し：リロード · Escape、P：ポーズ · F1：ヘルプ</translation>
    </message>
    <message>
        <source>Игре нужен WebGL, а этот браузер его не даёт. Включите аппаратное ускорение в настройках браузера или откройте игру в другом браузере.</source>
        <translation>このゲームにはWebGLが必要ですが、このブラウザーでは使えません。ブラウザーの設定でハードウェアアクセラレーションをオンにするか、別のブラウザーでゲームを開いてください。</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>перезарядка</source>
        <translation>リロード</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Игра остановилась</source>
        <translation>ゲームが停止しました</translation>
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
            <numerusform>食べられてしまいました！<byte value="xd"/>
でも、モンスターを%n体倒しました！<byte value="xd"/>
命中率は%1%でした<byte value="xd"/>
もう一度プレイしますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Пародия на Гримпекс</source>
        <translation>サークルシューター</translation>
    </message>
</context>
</TS>
