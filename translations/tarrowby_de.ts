<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name verlangt einen einfachen Namen ohne „/“: „%1“.</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print und --signature lassen sich nicht zusammen verwenden.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch gehört zu --print oder --signature.</translation>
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
        <translation>Aufruf: %1 [--name NAME] [Qt-Fensteroptionen]
        %1 [--name NAME] --print | --signature [--watch]

Zählt bis zu einem Ereignis herunter. Ohne --print oder --signature startet das
Fenster, minimiert: Sein Titel ist der Countdown, und jede Sekunde schreibt es
die Signaturdatei neu.

Optionen:
  --name NAME   der Name des Ereignisses, das eigene Einstellungen hat, statt
                des Namens, unter dem das Programm gestartet wurde (%1)
  --print       den Countdown so ausgeben, wie der Fenstertitel ihn zeigt, und
                beenden
  --signature   die Zeile ausgeben, die in der Signaturdatei steht, und beenden
  --watch       mit --print oder --signature: weiter ausgeben, bei jeder
                Änderung eine neue Zeile, bis zum Abbruch
  -h, --help    diese Hilfe anzeigen und beenden
  -v, --version die Version anzeigen und beenden

--print und --signature lesen nur die Einstellungen des Ereignisses: Sie
schreiben nichts und brauchen keine Anzeige. Legen Sie das Ereignis zuerst im
Fenster fest.
Das Fenster nimmt auch Qts eigene Optionen an, etwa -platform, -display und
-style.

Rückgabewert: 0 erledigt, 1 für den Namen ist kein Ereignis festgelegt,
2 falsche Befehlszeile.
Mehr in tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: Für „%2“ ist in %3 kein Ereignis festgelegt; starten Sie das Fenster (%4) und legen Sie dort das Datum des Ereignisses fest.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: Die Ausgabe kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: Das Fenster kann nicht gestartet werden. Es ist nicht in %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: Das Fenster kann nicht gestartet werden. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: Das für „%2“ in %3 gespeicherte Datum des Ereignisses, „%4“, ist in keiner Sprache lesbar; starten Sie das Fenster (%5) und legen Sie dort das Datum des Ereignisses fest.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Kein Datum des Ereignisses festgelegt</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>Das Datum des Ereignisses ist nicht lesbar</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Es ist kein Datum des Ereignisses festgelegt. Geben Sie das Datum ein und drücken Sie OK; bis dahin behält die Signaturdatei ihre letzte Zeile.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>Das gespeicherte Datum des Ereignisses „%1“ ist in keiner Sprache lesbar. Geben Sie das Datum ein und drücken Sie OK; bis dahin behält die Signaturdatei ihre letzte Zeile.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Der Name der Signaturdatei in den Einstellungen ist nicht lesbar. Wählen Sie die Signaturdatei und drücken Sie OK; bis dahin wird keine geschrieben.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Standardsymbol verwenden?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Dies ist ein Countdown-Zähler: Sie geben ein Datum und eine Uhrzeit an, und er zählt die Tage, Stunden, Minuten und Sekunden bis zu Ihrem Ereignis herunter und zeigt sie an. Außerdem legt er eine „Signaturdatei“ an, die sich für viele NNTP-Newsreader eignet, sodass Sie Ihren Beiträgen einen „Tarrowby“-Zusatz anfügen können.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby darf frei verwendet und weitergegeben werden. Es wird ohne jede Gewährleistung geliefert: Sie verwenden es auf eigene Gefahr, und seine Autoren haften nicht für Verluste oder Schäden, die daraus entstehen.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>Das Ereignis ist da!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: Das Ereignis ist da!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Alle Einstellungen löschen und beenden?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Datum des Ereignisses:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>&amp;Usenet-Signatur:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>&amp;Signaturdatei:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>S&amp;ymboldatei:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>S&amp;tunden anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>&amp;Minuten anzeigen</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>S&amp;ekunden anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>die Datei ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>die Datei ist keine gültige Einstellungsdatei</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Die Einstellungen in %1 können nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Es ist keine Signaturdatei gewählt.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Die Signaturdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden; es wird nicht nach einer anderen laufenden Kopie gesucht</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: Für dieses Ereignis läuft bereits ein Countdown; sein Fenster wird nach vorn geholt</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: Für dieses Ereignis läuft bereits ein Countdown in einer Kopie, die nicht antwortet</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
