<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name attend un simple nom, sans «&#xa0;/&#xa0;»&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print et --signature ne peuvent pas aller ensemble.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch va avec --print ou --signature.</translation>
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
        <translation>Utilisation&#xa0;: %1 [--name NOM] [options de fenêtre de Qt]
              %1 [--name NOM] --print | --signature [--watch]

Compte à rebours jusqu&apos;à un événement. Sans --print ni --signature, ouvre la
fenêtre, réduite&#xa0;: son titre est le compte à rebours, et chaque seconde elle
réécrit le fichier de signature.

Options&#xa0;:
  --name NOM    le nom de l&apos;événement, qui garde ses propres paramètres, à la
                place du nom sous lequel le programme a été lancé (%1)
  --print       afficher le compte à rebours tel que le titre de la fenêtre le
                montre, puis quitter
  --signature   afficher la ligne que contient le fichier de signature, puis
                quitter
  --watch       avec --print ou --signature&#xa0;: continuer d&apos;afficher, une
                nouvelle ligne à chaque changement, jusqu&apos;à l&apos;arrêt
  -h, --help    afficher cette aide et quitter
  -v, --version afficher la version et quitter

--print et --signature ne font que lire les paramètres de l&apos;événement&#xa0;: ils
n&apos;écrivent rien et n&apos;ont pas besoin d&apos;affichage. Réglez d&apos;abord l&apos;événement
dans la fenêtre.
La fenêtre accepte aussi les options propres à Qt, comme -platform, -display
et -style.

Code de sortie&#xa0;: 0 terminé, 1 aucun événement n&apos;est réglé pour ce nom,
2 ligne de commande incorrecte.
Plus de détails dans tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1&#xa0;: aucun événement n&apos;est réglé pour «&#xa0;%2&#xa0;» dans %3&#xa0;; ouvrez la fenêtre (%4) et réglez-y la date de l&apos;événement.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire la sortie&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1&#xa0;: %2 Voir «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir la fenêtre. Elle ne se trouve pas dans %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir la fenêtre. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1&#xa0;: la date de l&apos;événement enregistrée pour «&#xa0;%2&#xa0;» dans %3, «&#xa0;%4&#xa0;», ne se lit dans aucune langue&#xa0;; ouvrez la fenêtre (%5) et réglez-y la date de l&apos;événement.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Aucune date d&apos;événement n&apos;est réglée</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>La date de l&apos;événement est illisible</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Aucune date d&apos;événement n&apos;est réglée. Saisissez la date et appuyez sur OK&#xa0;; d&apos;ici là, le fichier de signature garde sa dernière ligne.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>La date de l&apos;événement enregistrée, «&#xa0;%1&#xa0;», ne se lit dans aucune langue. Saisissez la date et appuyez sur OK&#xa0;; d&apos;ici là, le fichier de signature garde sa dernière ligne.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Le nom du fichier de signature enregistré dans les réglages est illisible. Choisissez le fichier de signature et appuyez sur OK&#xa0;; d&apos;ici là, aucun n&apos;est écrit.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Utiliser l&apos;icône par défaut&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Ce compte à rebours vous permet d&apos;indiquer une date et une heure, puis décompte et affiche les jours, heures, minutes et secondes qui vous séparent de votre événement. Il crée aussi un «&#xa0;fichier de signature&#xa0;» adapté à de nombreux lecteurs de nouvelles NNTP, pour ajouter une mention «&#xa0;Tarrowby&#xa0;» à vos messages.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby est libre d&apos;utilisation et de diffusion. Il est fourni sans aucune garantie&#xa0;: vous l&apos;utilisez à vos propres risques, et ses auteurs déclinent toute responsabilité pour toute perte ou tout dommage qui pourrait en résulter.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>L&apos;événement est arrivé&#xa0;!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1&#xa0;: l&apos;événement est arrivé&#xa0;!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Supprimer tous les paramètres et quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Date de l&apos;événement&#xa0;:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>&amp;Signature Usenet&#xa0;:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>&amp;Fichier de signature&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Fichier d&apos;&amp;icône&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Afficher les &amp;heures</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Afficher les &amp;minutes</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Afficher les s&amp;econdes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Icônes (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>il n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>ce n&apos;est pas un fichier de paramètres valide</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Impossible de supprimer les paramètres dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Aucun fichier de signature n&apos;est choisi.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de signature %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Impossible de créer le fichier de verrou %1&#xa0;; aucune autre copie en cours d&apos;exécution ne sera recherchée</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1&#xa0;: le compte à rebours de cet événement est déjà en cours&#xa0;; sa fenêtre est mise au premier plan</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1&#xa0;: le compte à rebours de cet événement est déjà en cours dans une copie qui ne répond pas</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
