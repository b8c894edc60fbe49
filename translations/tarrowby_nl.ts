<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name verwacht een gewone naam, zonder ‘/’: ‘%1’.</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print en --signature kunnen niet samen worden gebruikt.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch hoort bij --print of --signature.</translation>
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
        <translation>Gebruik: %1 [--name NAAM] [vensteropties van Qt]
         %1 [--name NAAM] --print | --signature [--watch]

Telt af tot één gebeurtenis. Zonder --print of --signature start het venster,
geminimaliseerd: de titel is de aftelling, en elke seconde wordt het
handtekeningbestand opnieuw geschreven.

Opties:
  --name NAAM   de naam van de gebeurtenis, die eigen instellingen heeft, in
                plaats van de naam waaronder het programma is gestart (%1)
  --print       de aftelling tonen zoals de venstertitel die toont, en stoppen
  --signature   de regel tonen die in het handtekeningbestand staat, en stoppen
  --watch       met --print of --signature: blijven tonen, een nieuwe regel
                bij elke wijziging, totdat het wordt beëindigd
  -h, --help    deze hulp tonen en stoppen
  -v, --version de versie tonen en stoppen

--print en --signature lezen alleen de instellingen van de gebeurtenis: ze
schrijven niets en hebben geen beeldscherm nodig. Stel de gebeurtenis eerst in
het venster in.
Het venster accepteert ook de eigen opties van Qt, zoals -platform, -display
en -style.

Afsluitstatus: 0 klaar, 1 geen gebeurtenis ingesteld voor de naam, 2 onjuiste
opdrachtregel.
Meer in tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: er is geen gebeurtenis ingesteld voor ‘%2’ in %3; start het venster (%4) en stel daar de datum van de gebeurtenis in.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: kan de uitvoer niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Zie ‘%1 --help’.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: kan het venster niet starten. Het staat niet in %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: kan het venster niet starten. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: de datum van de gebeurtenis die voor ‘%2’ in %3 is opgeslagen, ‘%4’, is in geen enkele taal te lezen; start het venster (%5) en stel daar de datum van de gebeurtenis in.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Er is geen datum van de gebeurtenis ingesteld</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>De datum van de gebeurtenis is niet te lezen</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Er is geen datum van de gebeurtenis ingesteld. Typ de datum en druk op OK; tot dan houdt het handtekeningbestand zijn laatste regel.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>De opgeslagen datum van de gebeurtenis, ‘%1’, is in geen enkele taal te lezen. Typ de datum en druk op OK; tot dan houdt het handtekeningbestand zijn laatste regel.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>De naam van het handtekeningbestand in de instellingen is niet te lezen. Kies het handtekeningbestand en druk op OK; tot dan wordt er geen geschreven.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Pictogram kiezen</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Standaardpictogram gebruiken?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminformatie...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Dit is een afteltimer: u geeft een datum en tijd op, en hij telt af en toont de dagen, uren, minuten en seconden tot uw gebeurtenis. Daarnaast maakt hij een ‘handtekeningbestand’ dat geschikt is voor veel NNTP-nieuwslezers, zodat u een ‘Tarrowby’-regel aan uw berichten kunt toevoegen.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby mag vrij worden gebruikt en doorgegeven. Het wordt geleverd zonder enige garantie: u gebruikt het op eigen risico, en de auteurs aanvaarden geen aansprakelijkheid voor verlies of schade die eruit voortvloeit.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>Het is zover!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: het is zover!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Alle instellingen verwijderen en afsluiten?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Datum van de gebeurtenis:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>&amp;Usenet-handtekening:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>&amp;Handtekeningbestand:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>&amp;Pictogrambestand:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Pictogram kiezen</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>U&amp;ren tonen</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>M&amp;inuten tonen</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>&amp;Seconden tonen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O&amp;ver</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Pictogram kiezen</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Pictogrammen (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>er kan niet in worden geschreven</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>het is geen geldig instellingenbestand</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Kan de instellingen niet opslaan in %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Kan de instellingen in %1 niet verwijderen: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Er is geen handtekeningbestand gekozen.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Kan het handtekeningbestand %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Kan het vergrendelingsbestand %1 niet aanmaken; er wordt niet gecontroleerd of er al een kopie actief is</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: deze gebeurtenis wordt al afgeteld; het venster wordt naar voren gehaald</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: deze gebeurtenis wordt al afgeteld door een kopie die niet reageert</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is momenteel niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
</TS>
