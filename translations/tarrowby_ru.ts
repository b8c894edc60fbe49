<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name принимает простое имя, без «/»: «%1».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print и --signature нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch используется вместе с --print или --signature.</translation>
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
        <translation>Использование: %1 [--name ИМЯ] [параметры окна Qt]
               %1 [--name ИМЯ] --print | --signature [--watch]

Ведёт обратный отсчёт до одного события. Без --print и --signature открывает
окно свёрнутым: его заголовок — обратный отсчёт, и каждую секунду программа
заново записывает файл подписи.

Параметры:
  --name ИМЯ    имя события со своими настройками вместо имени, под которым
                запущена программа (%1)
  --print       вывести обратный отсчёт так, как его показывает заголовок окна,
                и выйти
  --signature   вывести строку из файла подписи и выйти
  --watch       вместе с --print или --signature: продолжать вывод, новая
                строка при каждом изменении, до остановки
  -h, --help    показать эту справку и выйти
  -v, --version показать версию и выйти

--print и --signature только читают настройки события: они ничего не пишут и
не требуют дисплея. Сначала задайте событие в окне.
Окно также принимает собственные параметры Qt, например -platform, -display
и -style.

Код возврата: 0 готово, 1 для этого имени не задано событие, 2 неверная
командная строка.
Подробнее в tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: для «%2» в %3 не задано событие; откройте окно (%4) и задайте там дату события.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: не удаётся записать вывод: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 См. «%1 --help».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: не удаётся открыть окно. Его нет в %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: не удаётся открыть окно. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: сохранённую для «%2» в %3 дату события, «%4», не удаётся прочитать ни на одном языке; откройте окно (%5) и задайте там дату события.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Дата события не задана</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>Не удаётся прочитать дату события</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Дата события не задана. Введите дату и нажмите OK; до тех пор в файле подписи остаётся его последняя строка.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>Сохранённую дату события, «%1», не удаётся прочитать ни на одном языке. Введите дату и нажмите OK; до тех пор в файле подписи остаётся его последняя строка.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Имя файла подписи в настройках не удаётся прочитать. Выберите файл подписи и нажмите OK; до тех пор никакой файл не записывается.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Выбор значка</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Использовать значок по умолчанию?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения о системе...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Это таймер обратного отсчёта: вы указываете дату и время, а он отсчитывает и показывает дни, часы, минуты и секунды, оставшиеся до вашего события. Кроме того, он создаёт «файл подписи», подходящий для многих программ чтения новостей NNTP, чтобы вы могли добавлять к своим сообщениям приписку «Tarrowby».</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby можно свободно использовать и передавать другим. Программа предоставляется без каких-либо гарантий: вы используете её на свой страх и риск, и её авторы не несут ответственности за любые потери или ущерб, которые могут от этого произойти.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>Событие наступило!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: событие наступило!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Удалить все настройки и выйти?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Дата события:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>Подп&amp;ись для Usenet:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>&amp;Файл подписи:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Файл &amp;значка:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Выбор значка</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Показывать &amp;часы</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Показывать &amp;минуты</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Показывать &amp;секунды</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Выбор значка</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Значки (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>запись в него невозможна</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>это не файл настроек</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Не удаётся сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Не удаётся удалить настройки в %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Файл подписи не выбран.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Не удаётся записать файл подписи %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Не удаётся создать файл блокировки %1; другая запущенная копия не будет обнаружена</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: обратный отсчёт до этого события уже идёт; его окно выведено на передний план</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: обратный отсчёт до этого события уже идёт в копии, которая не отвечает</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
</TS>
