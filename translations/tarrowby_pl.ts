<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Nie można utworzyć katalogu %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name wymaga zwykłej nazwy, bez „/”: „%1”.</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>Opcji --print i --signature nie można używać razem.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>Opcja --watch wymaga --print lub --signature.</translation>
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
        <translation>Użycie: %1 [--name NAZWA] [opcje okna Qt]
        %1 [--name NAZWA] --print | --signature [--watch]

Odlicza czas do jednego wydarzenia. Bez --print i --signature uruchamia okno,
zminimalizowane: jego tytułem jest odliczanie, a co sekundę od nowa zapisuje
ono plik podpisu.

Opcje:
  --name NAZWA  nazwa wydarzenia, które ma własne ustawienia, zamiast nazwy,
                pod jaką uruchomiono program (%1)
  --print       wypisuje odliczanie tak, jak pokazuje je tytuł okna, i kończy
  --signature   wypisuje wiersz zapisany w pliku podpisu i kończy
  --watch       z --print lub --signature: wypisuje dalej, nowy wiersz przy
                każdej zmianie, aż do przerwania
  -h, --help    wyświetla tę pomoc i kończy
  -v, --version wyświetla wersję i kończy

--print i --signature tylko odczytują ustawienia wydarzenia: niczego nie
zapisują i nie potrzebują ekranu. Najpierw ustaw wydarzenie w oknie.
Okno przyjmuje też własne opcje Qt, takie jak -platform, -display i -style.

Kod wyjścia: 0 gotowe, 1 dla tej nazwy nie ustawiono wydarzenia, 2 błędny
wiersz poleceń.
Więcej w tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: dla „%2” nie ustawiono wydarzenia w %3; uruchom okno (%4) i ustaw tam datę wydarzenia.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: nie można zapisać wyjścia: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Zobacz „%1 --help”.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: nie można uruchomić okna. Nie ma go w %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: nie można uruchomić okna. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: zapisanej dla „%2” w %3 daty wydarzenia, „%4”, nie da się odczytać w żadnym języku; uruchom okno (%5) i ustaw tam datę wydarzenia.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Nie ustawiono daty wydarzenia</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>Nie da się odczytać daty wydarzenia</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Nie ustawiono daty wydarzenia. Wpisz datę i naciśnij OK; do tego czasu plik podpisu zachowuje swój ostatni wiersz.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>Zapisanej daty wydarzenia, „%1”, nie da się odczytać w żadnym języku. Wpisz datę i naciśnij OK; do tego czasu plik podpisu zachowuje swój ostatni wiersz.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Nie można odczytać nazwy pliku podpisu zapisanej w ustawieniach. Wybierz plik podpisu i naciśnij OK; do tego czasu żaden plik nie jest zapisywany.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Użyć domyślnej ikony?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>To jest licznik odliczający czas: podajesz datę i godzinę, a on odlicza i wyświetla dni, godziny, minuty i sekundy pozostałe do wydarzenia. Tworzy też „plik podpisu” odpowiedni dla wielu czytników grup dyskusyjnych NNTP, dzięki czemu możesz dodawać do swoich wiadomości dopisek „Tarrowby”.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby można swobodnie używać i przekazywać dalej. Jest dostarczany bez żadnej gwarancji: używasz go na własne ryzyko, a jego autorzy nie ponoszą odpowiedzialności za jakiekolwiek straty lub szkody, które mogą z tego wyniknąć.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>Nadeszła chwila wydarzenia!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: nadeszła chwila wydarzenia!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Usunąć wszystkie ustawienia i zakończyć?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Data wydarzenia:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>Podpis do &amp;Usenetu:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>P&amp;lik podpisu:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Plik &amp;ikony:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Pokaż &amp;godziny</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Pokaż &amp;minuty</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Pokaż &amp;sekundy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programie</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Ikony (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>nie można do niego zapisywać</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>nie jest to prawidłowy plik ustawień</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Nie można usunąć ustawień z %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Nie wybrano pliku podpisu.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Nie można zapisać pliku podpisu %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Nie można utworzyć pliku blokady %1; inna działająca kopia nie będzie wykrywana</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: odliczanie do tego wydarzenia już trwa; jego okno zostaje przeniesione na wierzch</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: odliczanie do tego wydarzenia już trwa w kopii, która nie odpowiada</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>
