<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Не вдалося створити теку %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name приймає просту назву, без «/»: «%1».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print і --signature не можна використовувати разом.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch використовується разом із --print або --signature.</translation>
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
        <translation>Використання: %1 [--name НАЗВА] [параметри вікна Qt]
              %1 [--name НАЗВА] --print | --signature [--watch]

Веде зворотний відлік до однієї події. Без --print і --signature відкриває
вікно згорнутим: його заголовок — зворотний відлік, і щосекунди програма
наново записує файл підпису.

Параметри:
  --name НАЗВА  назва події з власними налаштуваннями замість назви, під якою
                запущено програму (%1)
  --print       вивести зворотний відлік так, як його показує заголовок вікна,
                і вийти
  --signature   вивести рядок із файла підпису і вийти
  --watch       разом із --print або --signature: виводити далі, новий рядок
                після кожної зміни, доки не буде зупинено
  -h, --help    показати цю довідку і вийти
  -v, --version показати версію і вийти

--print і --signature лише читають налаштування події: вони нічого не
записують і не потребують дисплея. Спершу вкажіть подію у вікні.
Вікно також приймає власні параметри Qt, наприклад -platform, -display
і -style.

Код виходу: 0 виконано, 1 для цієї назви подію не вказано, 2 помилковий
командний рядок.
Докладніше у tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: для «%2» у %3 подію не вказано; відкрийте вікно (%4) і вкажіть там дату події.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: не вдалося записати виведення: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Див. «%1 --help».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: не вдалося відкрити вікно. Його немає у %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: не вдалося відкрити вікно. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: збережену для «%2» у %3 дату події, «%4», не вдалося прочитати жодною мовою; відкрийте вікно (%5) і вкажіть там дату події.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Дату події не вказано</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>Не вдалося прочитати дату події</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Дату події не вказано. Введіть дату й натисніть OK; доти у файлі підпису лишається його останній рядок.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>Збережену дату події, «%1», не вдалося прочитати жодною мовою. Введіть дату й натисніть OK; доти у файлі підпису лишається його останній рядок.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Ім’я файлу підпису в налаштуваннях не вдається прочитати. Виберіть файл підпису й натисніть OK; доти жоден файл не записується.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Вибір піктограми</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Використати типову піктограму?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Відомості про систему...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Це таймер зворотного відліку: ви вказуєте дату і час, а він відлічує і показує дні, години, хвилини і секунди, що залишилися до вашої події. Крім того, він створює «файл підпису», придатний для багатьох програм читання новин NNTP, щоб ви могли додавати до своїх дописів приписку «Tarrowby».</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby можна вільно використовувати і передавати іншим. Програма постачається без будь-яких гарантій: ви користуєтеся нею на власний ризик, і її автори не несуть відповідальності за будь-які втрати чи шкоду, яких вона може завдати.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>Подія настала!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: подія настала!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Вилучити всі налаштування і вийти?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Дата події:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>П&amp;ідпис для Usenet:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>&amp;Файл підпису:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Ф&amp;айл піктограми:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Вибір піктограми</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Показувати &amp;години</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Показувати &amp;хвилини</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Показувати &amp;секунди</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>П&amp;ро програму</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Вибір піктограми</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Піктограми (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Зображення (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>до нього не можна записувати</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>це не файл налаштувань</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Не вдалося зберегти налаштування до %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Не вдалося вилучити налаштування з %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Файл підпису не вибрано.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Не вдалося записати файл підпису %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Не вдалося створити файл блокування %1; іншу запущену копію не буде виявлено</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: зворотний відлік до цієї події вже триває; її вікно виведено на передній план</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: зворотний відлік до цієї події вже триває в копії, яка не відповідає</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
</TS>
