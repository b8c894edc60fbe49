<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>tarrowby::ActivationMailbox</name>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
</context>
<context>
    <name>tarrowby::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>--name takes a plain name, without &apos;/&apos;: &apos;%1&apos;.</source>
        <translation>يقبل ‎--name اسمًا بسيطًا دون «/»: «%1».</translation>
    </message>
    <message>
        <source>--print and --signature cannot go together.</source>
        <translation>لا يمكن استخدام ‎--print و‎--signature معًا.</translation>
    </message>
    <message>
        <source>--watch goes with --print or --signature.</source>
        <translation>يُستخدم ‎--watch مع ‎--print أو ‎--signature.</translation>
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
        <translation>الاستخدام: %1 [--name NAME] [خيارات نافذة Qt]
           %1 [--name NAME] --print | --signature [--watch]

يعدّ تنازليًا حتى حدث واحد. دون ‎--print أو ‎--signature يفتح النافذة مصغّرة:
عنوانها هو العدّ التنازلي، ويعيد كتابة ملف التوقيع كل ثانية.

الخيارات:
  --name NAME   اسم الحدث، وله إعداداته الخاصة، بدلًا من الاسم الذي شُغّل به
                البرنامج (%1)
  --print       اطبع العدّ التنازلي كما يعرضه عنوان النافذة، ثم اخرج
  --signature   اطبع السطر الذي يحويه ملف التوقيع، ثم اخرج
  --watch       مع ‎--print أو ‎--signature: واصل الطباعة، سطرًا جديدًا عند
                كل تغيير، حتى الإيقاف
  -h, --help    اعرض هذه المساعدة ثم اخرج
  -v, --version اعرض الإصدار ثم اخرج

يقرأ ‎--print و‎--signature إعدادات الحدث فقط: لا يكتبان شيئًا ولا يحتاجان إلى
شاشة. اضبط الحدث في النافذة أولًا.
تقبل النافذة أيضًا خيارات Qt الخاصة، مثل ‎-platform و‎-display و‎-style.

حالة الخروج: 0 تمّ، 1 لا حدث مضبوط لهذا الاسم، 2 سطر أوامر خاطئ.
المزيد في tarrowby(1).
</translation>
    </message>
    <message>
        <source>%1: no event is set for &quot;%2&quot; in %3; start the window (%4) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file and %4 the command that starts its window.</extracomment>
        <translation>%1: لا حدث مضبوط لـ«%2» في %3؛ افتح النافذة (%4) واضبط تاريخ الحدث فيها.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2</source>
        <translation>%1: تعذّرت كتابة المُخرَج: %2</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>The program&apos;s name, then what is wrong with its command line.</extracomment>
        <translation>%1: %2 انظر «%1 --help».</translation>
    </message>
    <message>
        <source>%1: cannot start the window. It is not in %2.</source>
        <translation>%1: تعذّر فتح النافذة. ليست موجودة في %2.</translation>
    </message>
    <message>
        <source>%1: cannot start the window. %2</source>
        <translation>%1: تعذّر فتح النافذة. %2</translation>
    </message>
    <message>
        <source>%1: the event date stored for &quot;%2&quot; in %3, &quot;%4&quot;, cannot be read in any language; start the window (%5) and set the event date there.</source>
        <extracomment>%1 is the program&apos;s name, %2 the event&apos;s name, %3 its settings file, %4 the date as it stands there and %5 the command that starts its window.</extracomment>
        <translation>%1: تعذّرت قراءة تاريخ الحدث المحفوظ لـ«%2» في %3، «%4»، بأي لغة؛ افتح النافذة (%5) واضبط تاريخ الحدث فيها.</translation>
    </message>
</context>
<context>
    <name>tarrowby::CountdownTicker</name>
    <message>
        <source>No event date is set</source>
        <translation>لم يُضبط تاريخ للحدث</translation>
    </message>
    <message>
        <source>The event date cannot be read</source>
        <translation>تعذّرت قراءة تاريخ الحدث</translation>
    </message>
    <message>
        <source>No event date is set. Type the date and press OK; until then the signature file keeps its last line.</source>
        <translation>لم يُضبط تاريخ للحدث. اكتب التاريخ واضغط «حسنًا»؛ وإلى ذلك الحين يبقى في ملف التوقيع سطره الأخير.</translation>
    </message>
    <message>
        <source>The stored event date &quot;%1&quot; cannot be read in any language. Type the date and press OK; until then the signature file keeps its last line.</source>
        <extracomment>%1 is the date as the settings hold it.</extracomment>
        <translation>تعذّرت قراءة تاريخ الحدث المحفوظ «%1» بأي لغة. اكتب التاريخ واضغط «حسنًا»؛ وإلى ذلك الحين يبقى في ملف التوقيع سطره الأخير.</translation>
    </message>
    <message>
        <source>The signature file name in the settings cannot be read. Choose the signature file and press OK; until then none is written.</source>
        <translation>لا يمكن قراءة اسم ملف التوقيع المحفوظ في الإعدادات. اختر ملف التوقيع واضغط «حسنًا»؛ وإلى ذلك الحين لا يُكتب أي ملف.</translation>
    </message>
</context>
<context>
    <name>tarrowby::FileChoosers</name>
    <message>
        <source>Choose Icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>Use Default Icon?</source>
        <translation>هل تريد استخدام الأيقونة المبدئية؟</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelAboutForm</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;معلومات النظام...</translation>
    </message>
    <message>
        <source>This is a countdown timer that lets you specify a date and time and will count down and display the days, hours, minutes and seconds until your event.  Also, this will create a &quot;signature file&quot; suitable for use with many NNTP-based newsgroup readers so that you can add a &quot;Tarrowby&quot; tag to your posts.</source>
        <translation>هذا مؤقّت للعدّ التنازلي يتيح لك تحديد تاريخ ووقت، فيعدّ تنازليًا ويعرض الأيام والساعات والدقائق والثواني المتبقية حتى حدثك. ويُنشئ أيضًا «ملف توقيع» يناسب كثيرًا من قارئات مجموعات الأخبار المبنية على NNTP، لتضيف إلى مشاركاتك وسم «Tarrowby».</translation>
    </message>
    <message>
        <source>Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use it at your own risk, and its authors accept no liability for any loss or damage that may come of it.</source>
        <translation>يمكنك استخدام Tarrowby وتوزيعه بحرية. يأتي دون أي ضمان من أي نوع: تستخدمه على مسؤوليتك، ولا يتحمّل مؤلّفوه أي مسؤولية عن أي خسارة أو ضرر قد ينتج عنه.</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelForm</name>
    <message>
        <source>The event is here!</source>
        <translation>حان موعد الحدث!</translation>
    </message>
    <message>
        <source>%1: the event is here!</source>
        <translation>حان موعد %1!</translation>
    </message>
    <message>
        <source>Delete all settings and quit?</source>
        <translation>هل تريد حذف كل الإعدادات والخروج؟</translation>
    </message>
</context>
<context>
    <name>tarrowby::QelFormControls</name>
    <message>
        <source>&amp;Event Date:</source>
        <translation>تاريخ &amp;الحدث:</translation>
    </message>
    <message>
        <source>Usenet &amp;Signature:</source>
        <translation>توقيع &amp;يوزنت:</translation>
    </message>
    <message>
        <source>Signature &amp;Filename:</source>
        <translation>اسم &amp;ملف التوقيع:</translation>
    </message>
    <message>
        <source>&amp;Icon Filename:</source>
        <translation>ا&amp;سم ملف الأيقونة:</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>Show &amp;Hours</source>
        <translation>إظهار ا&amp;لساعات</translation>
    </message>
    <message>
        <source>Show &amp;Minutes</source>
        <translation>إظهار ال&amp;دقائق</translation>
    </message>
    <message>
        <source>Show Se&amp;conds</source>
        <translation>إظهار ال&amp;ثواني</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>ح&amp;ول</translation>
    </message>
</context>
<context>
    <name>tarrowby::QtFileDialogs</name>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>أيقونات (*.ico)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>صور (%1)</translation>
    </message>
</context>
<context>
    <name>tarrowby::SettingsStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>لا يمكن الكتابة فيه</translation>
    </message>
    <message>
        <source>it is not a valid settings file</source>
        <translation>ليس ملف إعدادات صالحًا</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>تعذّر حفظ الإعدادات في %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the settings in %1: %2</source>
        <translation>تعذّر حذف الإعدادات في %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SignatureFileWriter</name>
    <message>
        <source>No signature file is chosen.</source>
        <translation>لم يُختر ملف توقيع.</translation>
    </message>
    <message>
        <source>Cannot write the signature file %1: %2</source>
        <translation>تعذّرت كتابة ملف التوقيع %1: %2</translation>
    </message>
</context>
<context>
    <name>tarrowby::SingleInstanceGuard</name>
    <message>
        <source>Cannot make the lock file %1; not checking for another running copy</source>
        <translation>تعذّر إنشاء ملف القفل %1؛ لن يُتحقّق من وجود نسخة أخرى قيد التشغيل</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down; its window is brought forward</source>
        <translation>%1: العدّ التنازلي لهذا الحدث جارٍ بالفعل؛ تُجلب نافذته إلى المقدّمة</translation>
    </message>
    <message>
        <source>%1: this event is already being counted down by a copy that does not answer</source>
        <translation>%1: العدّ التنازلي لهذا الحدث جارٍ بالفعل في نسخة لا تستجيب</translation>
    </message>
</context>
<context>
    <name>tarrowby::SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
</context>
<context>
    <name>tarrowby::TrayPresence</name>
    <message>
        <source>Show the Window</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
</context>
</TS>
