<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name vuole un nome semplice, senza «/»: «%1».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print e --signature non possono essere usate insieme.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch va usata con --print o --signature.</translation>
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
        <translation>Uso: %1 [--name NOME] [opzioni della finestra di Qt]
     %1 [--name NOME] --print | --signature [--watch]

Esegue il conto alla rovescia verso un evento. Senza --print o --signature
apre la finestra, ridotta a icona: il suo titolo è il conto alla rovescia, e
ogni secondo riscrive il file della firma.

Opzioni:
  --name NOME   il nome dell&apos;evento, che ha impostazioni proprie, al posto del
                nome con cui è stato avviato il programma (%1)
  --print       stampa il conto alla rovescia come lo mostra il titolo della
                finestra, ed esce
  --signature   stampa la riga contenuta nel file della firma, ed esce
  --watch       con --print o --signature: continua a stampare, una riga nuova
                a ogni cambiamento, finché non viene interrotto
  -h, --help    mostra questo aiuto ed esce
  -v, --version mostra la versione ed esce

--print e --signature leggono soltanto le impostazioni dell&apos;evento: non
scrivono nulla e non hanno bisogno di uno schermo. Impostare prima l&apos;evento
nella finestra.
La finestra accetta anche le opzioni proprie di Qt, come -platform, -display e
-style.

Stato di uscita: 0 fatto, 1 nessun evento impostato per il nome, 2 riga di
comando errata.
Altre informazioni in tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: nessun evento impostato per «%2» in %3; aprire la finestra (%4) e impostarvi la data dell&apos;evento.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: impossibile scrivere l&apos;output: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Vedere «%1 --help».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: impossibile aprire la finestra. Non si trova in %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: impossibile aprire la finestra. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: la data dell&apos;evento salvata per «%2» in %3, «%4», non si legge in nessuna lingua; aprire la finestra (%5) e impostarvi la data dell&apos;evento.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Nessuna data dell&apos;evento impostata</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>La data dell&apos;evento non si legge</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Nessuna data dell&apos;evento impostata. Scrivere la data e premere OK; fino ad allora il file della firma conserva la sua ultima riga.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>La data dell&apos;evento salvata, «%1», non si legge in nessuna lingua. Scrivere la data e premere OK; fino ad allora il file della firma conserva la sua ultima riga.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Il nome del file della firma nelle impostazioni non si può leggere. Scegliere il file della firma e premere OK; fino ad allora non ne viene scritto nessuno.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Usare l&apos;icona predefinita?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Questo è un timer per il conto alla rovescia: si indicano una data e un&apos;ora, e conta alla rovescia mostrando i giorni, le ore, i minuti e i secondi che mancano all&apos;evento. Inoltre crea un «file della firma» adatto a molti lettori di newsgroup basati su NNTP, per aggiungere ai propri messaggi una nota «Tarrowby».</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby si può usare e distribuire liberamente. Viene fornito senza alcuna garanzia: lo si usa a proprio rischio, e i suoi autori non si assumono alcuna responsabilità per perdite o danni che possano derivarne.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>L&apos;evento è arrivato!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: l&apos;evento è arrivato!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Eliminare tutte le impostazioni e uscire?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Data dell&apos;evento:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>&amp;Firma Usenet:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>Fi&amp;le della firma:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>File dell&apos;i&amp;cona:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Mostra o&amp;re</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Mostra &amp;minuti</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Mostra &amp;secondi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Icone (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>non è scrivibile</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>non è un file di impostazioni valido</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Impossibile eliminare le impostazioni in %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Non è stato scelto alcun file della firma.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Impossibile scrivere il file della firma %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Impossibile creare il file di blocco %1; non si controlla se è in esecuzione un&apos;altra copia</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: il conto alla rovescia per questo evento è già in corso; la sua finestra viene portata in primo piano</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: il conto alla rovescia per questo evento è già in corso in una copia che non risponde</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Mostra la finestra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
