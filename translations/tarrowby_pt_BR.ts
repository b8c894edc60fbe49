<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>--name aceita um nome simples, sem “/”: “%1”.</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>--print e --signature não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>--watch deve ser usado com --print ou --signature.</translation>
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
        <translation>Uso: %1 [--name NOME] [opções de janela do Qt]
     %1 [--name NOME] --print | --signature [--watch]

Faz a contagem regressiva até um evento. Sem --print ou --signature, abre a
janela, minimizada: o título dela é a contagem regressiva, e a cada segundo
ela regrava o arquivo de assinatura.

Opções:
  --name NOME   o nome do evento, que tem configurações próprias, no lugar do
                nome com que o programa foi iniciado (%1)
  --print       mostra a contagem regressiva como o título da janela a mostra,
                e sai
  --signature   mostra a linha que o arquivo de assinatura contém, e sai
  --watch       com --print ou --signature: continua mostrando, uma linha nova
                a cada mudança, até ser interrompido
  -h, --help    mostra esta ajuda e sai
  -v, --version mostra a versão e sai

--print e --signature apenas leem as configurações do evento: não gravam nada
e não precisam de tela. Defina o evento na janela primeiro.
A janela também aceita as opções do próprio Qt, como -platform, -display e
-style.

Status de saída: 0 concluído, 1 nenhum evento definido para o nome, 2 linha de
comando incorreta.
Mais informações em tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: nenhum evento está definido para “%2” em %3; abra a janela (%4) e defina lá a data do evento.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: não é possível gravar a saída: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 Veja “%1 --help”.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: não é possível abrir a janela. Ela não está em %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: não é possível abrir a janela. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: a data do evento salva para “%2” em %3, “%4”, não pode ser lida em nenhum idioma; abra a janela (%5) e defina lá a data do evento.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>Nenhuma data do evento está definida</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>A data do evento não pode ser lida</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>Nenhuma data do evento está definida. Digite a data e pressione OK; até lá o arquivo de assinatura mantém sua última linha.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>A data do evento salva, “%1”, não pode ser lida em nenhum idioma. Digite a data e pressione OK; até lá o arquivo de assinatura mantém sua última linha.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>Não é possível ler o nome do arquivo de assinatura salvo nas configurações. Escolha o arquivo de assinatura e pressione OK; até lá nenhum é gravado.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>Usar o ícone padrão?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>Este é um cronômetro de contagem regressiva: você informa uma data e uma hora, e ele faz a contagem regressiva e mostra os dias, horas, minutos e segundos que faltam para o seu evento. Além disso, ele cria um “arquivo de assinatura” adequado a muitos leitores de grupos de notícias baseados em NNTP, para que você possa acrescentar uma nota “Tarrowby” às suas mensagens.</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>O Tarrowby pode ser usado e repassado livremente. Ele é fornecido sem garantia de qualquer tipo: você o usa por sua conta e risco, e os autores não se responsabilizam por qualquer perda ou dano que possa resultar dele.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>O evento chegou!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>%1: o evento chegou!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>Apagar todas as configurações e sair?</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>Data do &amp;evento:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>&amp;Assinatura da Usenet:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>A&amp;rquivo de assinatura:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>Arquivo do &amp;ícone:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Escolher ícone</translation>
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
        <translation>Mostrar se&amp;gundos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Ícones (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>não é possível gravar nele</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>não é um arquivo de configurações válido</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Não é possível salvar as configurações em %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>Não é possível apagar as configurações em %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>Nenhum arquivo de assinatura foi escolhido.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>Não é possível gravar o arquivo de assinatura %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>Não é possível criar o arquivo de trava %1; não será verificado se há outra cópia em execução</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: a contagem regressiva deste evento já está em andamento; sua janela é trazida para a frente</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: a contagem regressiva deste evento já está em andamento em uma cópia que não responde</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>Mostrar a janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
