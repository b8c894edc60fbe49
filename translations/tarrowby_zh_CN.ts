<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name 只接受不含“/”的简单名称：“%1”。</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print 和 --signature 不能同时使用。</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch 需要与 --print 或 --signature 一起使用。</translation>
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
        <translation>用法：%1 [--name 名称] [Qt 窗口选项]
      %1 [--name 名称] --print | --signature [--watch]

对一个事件进行倒计时。不带 --print 或 --signature 时，以最小化方式打开
窗口：窗口标题就是倒计时，并且每秒重写一次签名文件。

选项：
  --name 名称   事件的名称，该事件有自己的设置；用来代替启动程序时所用的
                名称（%1）
  --print       按窗口标题的样子输出倒计时，然后退出
  --signature   输出签名文件中的那一行，然后退出
  --watch       与 --print 或 --signature 一起使用：持续输出，每次变化时
                输出新的一行，直到被终止
  -h, --help    显示此帮助并退出
  -v, --version 显示版本并退出

--print 和 --signature 只读取事件的设置：它们不写入任何内容，也不需要
显示器。请先在窗口中设置事件。
窗口也接受 Qt 自己的选项，例如 -platform、-display 和 -style。

退出状态：0 完成，1 该名称未设置事件，2 命令行有误。
详见 tarrowby(1)。
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1：%3 中没有为“%2”设置事件；请打开窗口（%4）并在其中设置事件日期。</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1：无法写入输出：%2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1：%2请参阅“%1 --help”。</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1：无法打开窗口。它不在 %2 中。</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1：无法打开窗口。%2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1：%3 中为“%2”保存的事件日期“%4”无法以任何语言读取；请打开窗口（%5）并在其中设置事件日期。</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>未设置事件日期</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>无法读取事件日期</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>未设置事件日期。请输入日期并按“确定”；在此之前，签名文件保留其最后一行。</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>保存的事件日期“%1”无法以任何语言读取。请输入日期并按“确定”；在此之前，签名文件保留其最后一行。</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>无法读取设置中保存的签名文件名。请选择签名文件并按“确定”；在此之前不会写入任何文件。</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>使用默认图标？</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>这是一个倒计时器：您指定一个日期和时间，它就会倒数并显示距离您的事件还有多少天、小时、分钟和秒。此外，它还会创建一个“签名文件”，适用于许多基于 NNTP 的新闻组阅读器，让您可以在帖子中附上“Tarrowby”标签。</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby 可以自由使用和传播。它不提供任何形式的担保：使用风险由您自行承担，其作者对因此可能造成的任何损失或损害概不负责。</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>事件时间到了！</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1：事件时间到了！</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>删除所有设置并退出？</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>事件日期(&amp;E)：</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>Usenet 签名(&amp;S)：</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>签名文件名(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>图标文件名(&amp;I)：</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>显示小时(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>显示分钟(&amp;M)</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>显示秒(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>图标 (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>该文件不可写</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>该文件不是有效的设置文件</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>无法删除 %1 中的设置：%2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>未选择签名文件。</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>无法写入签名文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>无法创建锁文件 %1；将不检查是否有其他正在运行的副本</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1：此事件的倒计时已在运行；已将其窗口置于前台</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1：此事件的倒计时已在一个无响应的副本中运行</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>系统信息当前不可用</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
