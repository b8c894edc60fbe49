<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>tarrowby::ActivationMailbox</name>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name には「/」を含まない単純な名前を指定してください: 「%1」</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print と --signature は同時に指定できません。</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch は --print または --signature と一緒に指定してください。</translation>
    </message>
    <message>
        <source>Usage: %1 [--name NAME] [Qt window options]
       %1 [--name NAME] --print | --signature [--watch]

Counts down to one event. Without --print or --signature, starts the window,
minimised: its title is the countdown, and every second it rewrites the
signature file.

Options:
  --name NAME   the event&apos;s name, which keeps its own settings, in place of the
                name the program was started by (%1)
  --print       print the countdown as the window title shows it, and exit
  --signature   print the line the signature file holds, and exit
  --watch       with --print or --signature: go on printing, a new line each
                time it changes, until ended
  -h, --help    show this help and exit
  -v, --version show the version and exit

--print and --signature only read the event&apos;s settings: they write nothing and
need no display. Set the event in the window first.
The window also takes Qt&apos;s own options, such as -platform, -display and -style.

Exit status: 0 done, 1 no event is set for the name, 2 wrong command line.
More in tarrowby(1).
</source>
        <extracomment>Option names, NAME and tarrowby(1) stay as they are; keep the lines within 80 columns and the descriptions lined up.</extracomment>
        <translation>使い方: %1 [--name 名前] [Qt のウィンドウオプション]
        %1 [--name 名前] --print | --signature [--watch]

一つのイベントまでカウントダウンします。--print も --signature もなければ、
ウィンドウを最小化した状態で開きます。タイトルがカウントダウンになり、
毎秒署名ファイルを書き直します。

オプション:
  --name 名前   独自の設定を持つイベントの名前。プログラムの起動時の名前
                (%1) の代わりに使います
  --print       カウントダウンをウィンドウのタイトルと同じ形で出力して終了
  --signature   署名ファイルの行を出力して終了
  --watch       --print または --signature と一緒に: 変わるたびに新しい
                行を出力し続け、止められるまで続けます
  -h, --help    このヘルプを表示して終了
  -v, --version バージョンを表示して終了

--print と --signature はイベントの設定を読むだけです。何も書き込まず、
ディスプレイも必要ありません。先にウィンドウでイベントを設定してください。
ウィンドウは -platform、-display、-style など Qt 自身のオプションも
受け付けます。

終了ステータス: 0 完了、1 その名前のイベントが設定されていない、
2 コマンドラインの誤り。
詳しくは tarrowby(1) を参照してください。
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: %3 に「%2」のイベントが設定されていません。ウィンドウ (%4) を開いて、そこでイベントの日時を設定してください。</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: 出力を書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2「%1 --help」を参照してください。</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: ウィンドウを開けません。%2 にありません。</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: ウィンドウを開けません。%2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: %3 に保存された「%2」のイベントの日時「%4」は、どの言語でも読み取れません。ウィンドウ (%5) を開いて、そこでイベントの日時を設定してください。</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>イベントの日時が設定されていません</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>イベントの日時を読み取れません</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>イベントの日時が設定されていません。日時を入力して OK を押してください。それまで署名ファイルは最後の行のままです。</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>保存されたイベントの日時「%1」は、どの言語でも読み取れません。日時を入力して OK を押してください。それまで署名ファイルは最後の行のままです。</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>設定に保存された署名ファイル名を読み取れません。署名ファイルを選んで OK を押してください。それまで署名ファイルは書き込まれません。</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>アイコンの選択</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>既定のアイコンを使いますか？</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>これはカウントダウンタイマーです。日付と時刻を指定すると、イベントまでの日数・時間・分・秒をカウントダウンして表示します。また、NNTP を使う多くのニュースリーダーに使える「署名ファイル」を作成するので、投稿に「Tarrowby」のタグを付けられます。</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby は自由に使用・再配布できます。いかなる保証もありません。ご自身の責任でお使いください。作者は、本ソフトウェアによって生じたいかなる損失や損害についても責任を負いません。</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>イベントの時間です！</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: イベントの時間です！</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>すべての設定を削除して終了しますか？</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>イベントの日時(&amp;E):</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>Usenet の署名(&amp;S):</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>署名ファイル名(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>アイコンファイル名(&amp;I):</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>アイコンの選択</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>時間を表示(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>分を表示(&amp;M)</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>秒を表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>アイコンの選択</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>アイコン (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>有効な設定ファイルではありません</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>%1 の設定を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>署名ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>署名ファイル %1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>ロックファイル %1 を作成できません。ほかに実行中のコピーがあるかは確認しません</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: このイベントは既にカウントダウン中です。そのウィンドウを前面に表示します</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: このイベントは、応答しないコピーで既にカウントダウン中です</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在システム情報を利用できません</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
</TS>
