<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name admite un nombre simple, sin «/»: «%1».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print y --signature no pueden usarse juntas.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch va con --print o --signature.</translation>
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
        <translation>Uso: %1 [--name NOMBRE] [opciones de ventana de Qt]
     %1 [--name NOMBRE] --print | --signature [--watch]

Hace una cuenta atrás hasta un evento. Sin --print ni --signature, abre la
ventana, minimizada: su título es la cuenta atrás, y cada segundo vuelve a
escribir el archivo de firma.

Opciones:
  --name NOMBRE el nombre del evento, que guarda su propia configuración, en
                lugar del nombre con el que se inició el programa (%1)
  --print       muestra la cuenta atrás tal como la muestra el título de la
                ventana, y sale
  --signature   muestra la línea que contiene el archivo de firma, y sale
  --watch       con --print o --signature: sigue mostrando, una línea nueva
                cada vez que cambia, hasta que se detenga
  -h, --help    muestra esta ayuda y sale
  -v, --version muestra la versión y sale

--print y --signature solo leen la configuración del evento: no escriben nada
ni necesitan pantalla. Establezca primero el evento en la ventana.
La ventana también admite las opciones propias de Qt, como -platform, -display
y -style.

Estado de salida: 0 hecho, 1 no hay ningún evento para el nombre, 2 línea de
órdenes incorrecta.
Más información en tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: no hay ningún evento establecido para «%2» en %3; abra la ventana (%4) y establezca allí la fecha del evento.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: no se puede escribir la salida: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Consulte «%1 --help».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: no se puede abrir la ventana. No está en %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: no se puede abrir la ventana. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: la fecha del evento guardada para «%2» en %3, «%4», no se puede leer en ningún idioma; abra la ventana (%5) y establezca allí la fecha del evento.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>No hay ninguna fecha del evento establecida</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>No se puede leer la fecha del evento</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>No hay ninguna fecha del evento establecida. Escriba la fecha y pulse Aceptar; hasta entonces el archivo de firma conserva su última línea.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>La fecha del evento guardada, «%1», no se puede leer en ningún idioma. Escriba la fecha y pulse Aceptar; hasta entonces el archivo de firma conserva su última línea.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>No se puede leer el nombre del archivo de firma guardado en la configuración. Elija el archivo de firma y pulse Aceptar; hasta entonces no se escribe ninguno.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>¿Usar el icono predeterminado?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Este es un temporizador de cuenta atrás que le permite indicar una fecha y una hora, y que cuenta hacia atrás y muestra los días, horas, minutos y segundos que faltan para su evento. Además, crea un «archivo de firma» apto para muchos lectores de noticias NNTP, para que pueda añadir una coletilla de «Tarrowby» a sus mensajes.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>Tarrowby se puede usar y distribuir libremente. Se ofrece sin garantía de ningún tipo: lo usa bajo su propia responsabilidad, y sus autores no aceptan responsabilidad alguna por las pérdidas o daños que pudiera ocasionar.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>¡Ha llegado el evento!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: ¡ha llegado el evento!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>¿Borrar toda la configuración y salir?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>&amp;Fecha del evento:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>Firma de &amp;Usenet:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>A&amp;rchivo de firma:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Archivo de &amp;icono:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>Mostrar &amp;horas</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>Mostrar &amp;minutos</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>Mostrar s&amp;egundos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Iconos (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir en él</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>no es un archivo de configuración válido</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>No se puede guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>No se puede borrar la configuración de %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>No se ha elegido ningún archivo de firma.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>No se puede escribir el archivo de firma %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>No se puede crear el archivo de bloqueo %1; no se comprobará si hay otra copia en ejecución</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: ya hay una cuenta atrás en marcha para este evento; su ventana pasa al frente</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: ya hay una cuenta atrás en marcha para este evento en una copia que no responde</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Mostrar la ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
