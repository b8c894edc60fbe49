// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/command_line_request.h"
#include "command_line/run_once.h"
#include "command_line/window_options.h"
#include "support/fake_clock.h"
#include "support/fake_line_output.h"
#include "support/line_end.h"
#include "support/temporary_folder_gone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tarrowby;

namespace {

using Settings = QList<std::pair<QByteArray, QByteArray>>;

// The event every printing case starts from: 30 days, 8 hours, 30 minutes and 15 seconds after
// the test's clock, with the signature file in the temporary folder.
Settings storedEvent(const Settings& changes = {})
{
    // The stored event every row starts from. StartDate is in double quotes, so in Qt's INI
    // notation its comma stays inside one string; the "date with an unquoted comma" row checks the
    // other form. Icon is kept as an empty value rather than left out.
    Settings settings = {
        {"StartDate", "\"August 4, 2026  6:30:15 PM\""},
        {"Signature", "\"I Can't Wait!\""},
        {"Filename", "sig.txt"},
        {"ShowHours", "0"},
        {"ShowMinutes", "0"},
        {"ShowSeconds", "0"},
        {"Icon", ""},
    };
    // Each change must name a key that is already present. A null value, written {}, removes the
    // key. Any other value replaces it, even an empty quoted one. So {{"StartDate", {}}} drops the
    // line, while {{"StartDate", "\"\""}} keeps it with an empty string.
    for (const auto& change : changes) {
        const auto found = std::find_if(settings.begin(), settings.end(), [&](const auto& entry) {
            return entry.first == change.first;
        });
        // A key missing from the defaults is a mistake in the table. Q_ASSERT catches it only in
        // debug builds; in other builds the erase or assignment below would use the end iterator.
        Q_ASSERT(found != settings.end());
        const auto& value = change.second;
        if (value.isNull())
            settings.erase(found);
        else
            found->second = value;
    }
    // Keys keep their default order, so every written file lists them the same way.
    return settings;
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printing_data();
    void printing();
    void usage_data();
    void usage();
    void windowOptions_data();
    void windowOptions();
    void failedOutput();
    void unreadableSignatureFileName_data();
    void unreadableSignatureFileName();

private:
    // Gives the file that SettingsLocationInFolder(m_dir->path()) is expected to read: for
    // "holiday", <temporary folder>/Tarrowby/holiday.conf.
    QString confPath(const QString& settingsSection) const;
    void writeConf(const QString& settingsSection, const Settings& settings) const;

    // Recreated by init() before each test function and data row, so no row sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // 5 July 2026, 10:00:00. Against the stored 4 August, 6:30:15 PM, this gives 30 days, 8 hours,
    // 30 minutes and 15 seconds.
    FakeClock m_clock{at(2026, 7, 5, 10, 0, 0)};
    // A fixed locale, so the English dates and the expected lines do not depend on the machine
    // running the tests.
    const QLocale m_locale{QStringLiteral("en_US")};
};

void CommandLineTest::initTestCase()
{
    // The printing modes need no display; nothing in them may reach for one.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
}

void CommandLineTest::init()
{
    // Each row gets an empty folder. This is what lets printing() list the folder's entries and
    // expect only its own .conf.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString CommandLineTest::confPath(const QString& settingsSection) const
{
    return m_dir->filePath(QStringLiteral("Tarrowby/%1.conf").arg(settingsSection));
}

void CommandLineTest::writeConf(const QString& settingsSection, const Settings& settings) const
{
    // Creates the Tarrowby subfolder first; QFile does not create missing folders.
    QVERIFY(QDir().mkpath(QFileInfo(confPath(settingsSection)).path()));
    QByteArray contents = "[General]\n";
    // Each pair becomes one key=value line, in table order. Filename is made absolute inside the
    // temporary folder: "sig.txt" becomes <folder>/sig.txt, which printing() later checks was
    // never created.
    for (const auto& [key, value] : settings) {
        // A value in Qt's notation stays as it is.
        const QByteArray text = key == "Filename" && !value.startsWith('@')
                                    ? m_dir->filePath(QString::fromUtf8(value)).toUtf8()
                                    : value;
        // Values are written byte for byte, without escaping. So the table's "\"Anna\\nBerlin\""
        // reaches the file as a quoted value holding \n, which Qt's reader turns into a line
        // break.
        contents += key + '=' + text + '\n';
    }
    QFile file(confPath(settingsSection));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails here, not later as a puzzling parse result.
    QCOMPARE(file.write(contents), contents.size());
}

void CommandLineTest::printing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("settingsSection");
    QTest::addColumn<Settings>("stored"); // null: no settings file at all
    QTest::addColumn<QByteArray>("out");
    // The exit code RunOnce returns: 0 when the line is printed, 1 when there is no event to
    // count.
    QTest::addColumn<int>("status");

    // The first argument is the program path. Its file name, "tarrowby", is the default settings
    // section.
    const QStringList print{QStringLiteral("/usr/bin/tarrowby"), QStringLiteral("--print")};
    const QStringList signature{QStringLiteral("tarrowby"), QStringLiteral("--signature")};
    const QString tarrowby = QStringLiteral("tarrowby");

    // An empty Settings writes no file at all: nothing goes to stdout, the status is 1, and stderr
    // gets the one-line message.
    QTest::newRow("no settings") << print << tarrowby << Settings{} << QByteArray() << 1;
    // An empty, unreadable or missing date all count as no event set.
    QTest::newRow("empty date") << print << tarrowby << storedEvent({{"StartDate", "\"\""}})
                                << QByteArray() << 1;
    QTest::newRow("date that is no date")
        << print << tarrowby << storedEvent({{"StartDate", "next summer"}}) << QByteArray() << 1;
    QTest::newRow("no date") << print << tarrowby << storedEvent({{"StartDate", {}}})
                             << QByteArray() << 1;
    // Without a signature file name the window's next start is a first run, with a new date.
    QTest::newRow("no signature file")
        << print << tarrowby << storedEvent({{"Filename", {}}}) << QByteArray() << 1;

    // Only days are shown, and the leftover 8:30:15 does not round 30 up to 31.
    QTest::newRow("days") << print << tarrowby << storedEvent() << withLineEnd("30 Days To Go!")
                          << 0;
    QTest::newRow("hours") << print << tarrowby << storedEvent({{"ShowHours", "1"}})
                           << withLineEnd("30 Days 8 Hours To Go!") << 0;
    QTest::newRow("minutes") << print << tarrowby
                             << storedEvent({{"ShowHours", "1"}, {"ShowMinutes", "1"}})
                             << withLineEnd("30 Days 8 Hours 30 Minutes To Go!") << 0;
    // Seconds bring in minutes and hours, as the window's check boxes do.
    QTest::newRow("seconds") << print << tarrowby << storedEvent({{"ShowSeconds", "1"}})
                             << withLineEnd("30 Days 8 Hours 30 Minutes 15 Seconds To Go!") << 0;
    // Only "1" switches a unit on; "2" is treated as off.
    QTest::newRow("hand-edited flag") << print << tarrowby << storedEvent({{"ShowHours", "2"}})
                                      << withLineEnd("30 Days To Go!") << 0;
    // Unquoted, Qt reads the comma as a list separator; the date must still be understood.
    QTest::newRow("date with an unquoted comma")
        << print << tarrowby << storedEvent({{"StartDate", "August 4, 2026  6:30:15 PM"}})
        << withLineEnd("30 Days To Go!") << 0;
    // The event is one day before the clock and still prints its distance with status 0. With
    // seconds shown, the zero hours and minutes are left out, but the zero seconds stay.
    QTest::newRow("past event") << print << tarrowby
                                << storedEvent({{"StartDate", "\"July 4, 2026  10:00:00 AM\""},
                                                {"ShowSeconds", "1"}})
                                << withLineEnd("1 Day 0 Seconds To Go!") << 0;

    // The signature comes first, then the countdown in parentheses.
    QTest::newRow("signature") << signature << tarrowby << storedEvent()
                               << withLineEnd("I Can't Wait! (30 Days To Go!)") << 0;
    QTest::newRow("multi-line signature")
        << signature << tarrowby << storedEvent({{"Signature", "\"Anna\\nBerlin\""}})
        << withLineEnd("Anna\nBerlin (30 Days To Go!)") << 0;
    // Removing the Signature key is not a failure. The line starts with the separating space.
    QTest::newRow("empty signature") << signature << tarrowby << storedEvent({{"Signature", {}}})
                                     << withLineEnd(" (30 Days To Go!)") << 0;
    // --signature fails like --print when nothing is stored.
    QTest::newRow("signature, no settings")
        << signature << tarrowby << Settings{} << QByteArray() << 1;

    // The event is the settings section: --name, else the name the program was started by.
    QTest::newRow("--name") << QStringList{tarrowby, QStringLiteral("--name"),
                                           QStringLiteral("holiday"), QStringLiteral("--print")}
                            << QStringLiteral("holiday") << storedEvent()
                            << withLineEnd("30 Days To Go!") << 0;
    // The "=" form works, the name may contain a dot, and --name may come after --print.
    QTest::newRow("--name=") << QStringList{tarrowby, QStringLiteral("--print"),
                                            QStringLiteral("--name=party.2027")}
                             << QStringLiteral("party.2027") << storedEvent()
                             << withLineEnd("30 Days To Go!") << 0;
    // The file is written for "tarrowby" but "other" is asked for, so no event is found. The
    // message check below accepts "\"other\"" for this row.
    QTest::newRow("--name of an event not set")
        << QStringList{tarrowby, QStringLiteral("--name"), QStringLiteral("other"),
                       QStringLiteral("--print")}
        << tarrowby << storedEvent() << QByteArray() << 1;
    // With no --name, only the file name of argument zero is used: "/home/me/bin/holiday" reads
    // section "holiday".
    QTest::newRow("started as a link")
        << QStringList{QStringLiteral("/home/me/bin/holiday"), QStringLiteral("--print")}
        << QStringLiteral("holiday") << storedEvent() << withLineEnd("30 Days To Go!") << 0;
    // Qt's -platform with its value and --style=fusion are passed over, not reported as unknown.
    QTest::newRow("Qt's window options are left to the window")
        << QStringList{tarrowby, QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("--style=fusion"), QStringLiteral("--print")}
        << tarrowby << storedEvent() << withLineEnd("30 Days To Go!") << 0;
}

void CommandLineTest::printing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, settingsSection);
    QFETCH(Settings, stored);
    QFETCH(QByteArray, out);
    QFETCH(int, status);

    // Rows with empty Settings write nothing, so neither the file nor the Tarrowby folder exists.
    if (!stored.isEmpty())
        writeConf(settingsSection, stored);
    // Takes a snapshot of the file's time and bytes before the run, to show afterwards that the
    // run only read them.
    const QFileInfo before(confPath(settingsSection));
    QByteArray storedBytes;
    if (QFile file(confPath(settingsSection)); file.open(QIODevice::ReadOnly))
        storedBytes = file.readAll();

    FakeLineOutput stdOut;
    FakeLineOutput stdErr;
    UserMessages messages(stdErr);
    // The fakes record what is written. Messages reach stdErr through UserMessages, and the fixed
    // clock and locale make the output exact.
    const CommandLineServices services{m_clock, SettingsLocationInFolder(m_dir->path()), stdOut,
                                       messages, m_locale};
    QCOMPARE(RunOnce(ParseCommandLine(arguments), services), status);
    QCOMPARE(stdOut.written, out);
    // A success may write nothing at all to stderr.
    if (status == 0) {
        QCOMPARE(stdErr.written, QByteArray());
    } else {
        // One line that names the event and its settings file and tells how to set it.
        const QString message = QString::fromUtf8(stdErr.written);
        // The message must be exactly one line.
        QCOMPARE(message.count(u'\n'), 1);
        // The event is named in quotes: the file name of argument zero, or "other" for the one row
        // that asks for it.
        QVERIFY2(message.contains(u'"' + QFileInfo(arguments.first()).fileName()) ||
                     message.contains(QLatin1String("\"other\"")),
                 qPrintable(message));
        // The folder is checked in its cleaned form.
        QVERIFY2(message.contains(QDir::cleanPath(m_dir->path())), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("start the window")), qPrintable(message));
    }

    // Only read: the settings as they were, no signature file, no other file.
    const QFileInfo after(confPath(settingsSection));
    // The run must neither create nor delete the settings file.
    QCOMPARE(after.exists(), before.exists());
    if (before.exists()) {
        // The same modification time, together with the same bytes below, shows the file was not
        // rewritten even with identical contents.
        QCOMPARE(after.lastModified(), before.lastModified());
        QFile file(confPath(settingsSection));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), storedBytes);
    }
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("sig.txt"))));
    // The Tarrowby folder may hold only the section's .conf. If the folder does not exist,
    // entryList gives an empty list, which matches rows with no settings.
    const QStringList files = QDir(m_dir->filePath(QStringLiteral("Tarrowby")))
                                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QCOMPARE(files, before.exists() ? QStringList(settingsSection + QLatin1String(".conf"))
                                    : QStringList());
}

void CommandLineTest::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("out"); // a part of what is printed
    QTest::addColumn<QString>("err");

    // Adds "tarrowby" as argument zero, so the rows list only options. The mode is stored as an
    // int for the data column.
    const auto row = [](const char* name, QStringList arguments, CommandMode mode, const char* out,
                        const char* err) {
        arguments.prepend(QStringLiteral("tarrowby"));
        QTest::newRow(name) << arguments << int(mode) << QString::fromUtf8(out)
                            << QString::fromUtf8(err);
    };
    // No options means the window. usage() stops right after checking the mode.
    row("window", {}, CommandMode::Window, "", "");
    row("window of another event", {QStringLiteral("--name"), QStringLiteral("holiday")},
        CommandMode::Window, "", "");
    row("--help", {QStringLiteral("--help")}, CommandMode::Help, "Usage: tarrowby", "");
    // -h overrides other options, and the full help text mentions --watch.
    row("-h with others", {QStringLiteral("--print"), QStringLiteral("-h")}, CommandMode::Help,
        "--watch", "");
    row("--version", {QStringLiteral("--version")}, CommandMode::Version, "tarrowby 2.1.0\n", "");
    // Unknown options go to stderr with the program name, and the exit code is 2.
    row("unknown option", {QStringLiteral("--bogus"), QStringLiteral("--print")},
        CommandMode::Usage, "", "tarrowby: Unknown option 'bogus'. See 'tarrowby --help'.\n");
    // The expected message lists the letters one by one: a single-dash word that is not split off
    // as a Qt option is read as a cluster of short options.
    row("Qt's -name is not --name", {QStringLiteral("-name"), QStringLiteral("x")},
        CommandMode::Usage, "", "Unknown options: n, a, m, e.");
    row("missing value", {QStringLiteral("--print"), QStringLiteral("--name")}, CommandMode::Usage,
        "", "Missing value after '--name'.");
    // -platform with nothing after it stays among the program's own arguments, like the "value
    // missing at the end" row in windowOptions.
    row("a Qt option without its value", {QStringLiteral("-platform")}, CommandMode::Usage, "",
        "Unknown options: p, l, a, t, f, o, r, m.");
    row("stray argument", {QStringLiteral("--print"), QStringLiteral("now")}, CommandMode::Usage,
        "", "Unexpected argument 'now'.");
    row("--watch alone", {QStringLiteral("--watch")}, CommandMode::Usage, "",
        "--watch goes with --print or --signature.");
    row("both lines", {QStringLiteral("--print"), QStringLiteral("--signature")},
        CommandMode::Usage, "", "--print and --signature cannot go together.");
    // A name with a path separator, or an empty one, is refused before any file is touched.
    row("a path as name",
        {QStringLiteral("--name"), QStringLiteral("../other"), QStringLiteral("--print")},
        CommandMode::Usage, "", "--name takes a plain name");
    row("empty name", {QStringLiteral("--name="), QStringLiteral("--print")}, CommandMode::Usage,
        "", "--name takes a plain name");
}

void CommandLineTest::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Parsing happens alone first. Window rows end here; only the modes that finish at once are
    // run.
    const CommandLineRequest request = ParseCommandLine(arguments);
    QCOMPARE(int(request.mode), mode);
    if (request.mode == CommandMode::Window)
        return;
    FakeLineOutput stdOut;
    FakeLineOutput stdErr;
    UserMessages messages(stdErr);
    const CommandLineServices services{m_clock, SettingsLocationInFolder(m_dir->path()), stdOut,
                                       messages, m_locale};
    // Usage exits with 2; help and version exit with 0.
    QCOMPARE(RunOnce(request, services), request.mode == CommandMode::Usage ? 2 : 0);
    QVERIFY2(QString::fromUtf8(stdOut.written).contains(out), stdOut.written.constData());
    QVERIFY2(QString::fromUtf8(stdErr.written).contains(err), stdErr.written.constData());
    // At most one line goes to stderr.
    QCOMPARE(stdErr.written.count('\n'), err.isEmpty() ? 0 : 1);
    // Each row expects output on stdout exactly when its out column is not empty.
    QCOMPARE(stdOut.written.isEmpty(), out.isEmpty());
}

void CommandLineTest::windowOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("window");

    // Splits on spaces and drops empty parts, so rows can be written as one string.
    const auto list = [](const char* text) {
        return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("none") << list("--print") << list("--print") << QStringList();
    // Qt's options, with one dash or two and with "=" or a separate value, go to the window;
    // --name x stays with the program.
    QTest::newRow("one dash and two, with values")
        << list("-platform xcb --name x --display :1 -style=fusion --stylesheet a.qss")
        << list("--name x") << list("-platform xcb --display :1 -style=fusion --stylesheet a.qss");
    QTest::newRow("flags") << list("-reverse --print --widgetcount") << list("--print")
                           << list("-reverse --widgetcount");
    // The value is taken whatever it looks like, as Qt takes it.
    QTest::newRow("value like an option")
        << list("-session --print") << QStringList() << list("-session --print");
    // A value-taking option with nothing after it is not moved, so the program's own parsing
    // reports it.
    QTest::newRow("value missing at the end")
        << list("--print -geometry") << list("--print -geometry") << QStringList();
    // Nothing after "--" is moved.
    QTest::newRow("after --") << list("-- -platform xcb") << list("-- -platform xcb")
                              << QStringList();
    // Only exact Qt option names are moved: "-plat" and "--platforms" stay.
    QTest::newRow("not Qt's") << list("-plat xcb --platforms") << list("-plat xcb --platforms")
                              << QStringList();
}

void CommandLineTest::windowOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, own);
    QFETCH(QStringList, window);

    const SplitArguments split = SplitWindowOptions(arguments);
    QCOMPARE(split.own, own);
    QCOMPARE(split.window, window);
}

// The same request runs twice against the same stored event; only the result reported by the fake
// stdout changes.
void CommandLineTest::failedOutput()
{
    writeConf(QStringLiteral("tarrowby"), storedEvent());
    FakeLineOutput stdOut;
    FakeLineOutput stdErr;
    UserMessages messages(stdErr);
    const CommandLineServices services{m_clock, SettingsLocationInFolder(m_dir->path()), stdOut,
                                       messages, m_locale};
    const CommandLineRequest request =
        ParseCommandLine({QStringLiteral("tarrowby"), QStringLiteral("--print")});

    // A reader that has gone wants nothing more: no complaint.
    stdOut.result = WriteResult::ReaderGone;
    // The reader leaving early still ends with status 0.
    QCOMPARE(RunOnce(request, services), 0);
    QCOMPARE(stdErr.written, QByteArray());

    // A full disk is a failure, told once.
    stdOut.result = WriteResult::Failed;
    // The failure message names the program and the system's error text on one line.
    QCOMPARE(RunOnce(request, services), 1);
    QCOMPARE(stdErr.written,
             QByteArray("tarrowby: cannot write the output: No space left on device\n"));
}

void CommandLineTest::unreadableSignatureFileName_data()
{
    QTest::addColumn<QStringList>("arguments");
    // When false, a TemporaryFolderGone is set up over the test folder for the run. That row is
    // built only on non-Windows systems.
    QTest::addColumn<bool>("temporaryFolder");
    QTest::addColumn<QByteArray>("out");

    const QStringList print{QStringLiteral("tarrowby"), QStringLiteral("--print")};
    const QStringList signature{QStringLiteral("tarrowby"), QStringLiteral("--signature")};
    QTest::newRow("--print") << print << true << withLineEnd("30 Days To Go!");
    QTest::newRow("--signature") << signature << true
                                 << withLineEnd("I Can't Wait! (30 Days To Go!)");
#ifndef Q_OS_WIN
    QTest::newRow("--print, no temporary folder")
        << print << false << withLineEnd("30 Days To Go!");
#endif
}

// A signature file name that cannot be read (hand-edited in Qt's notation, claiming four billion
// entries) is still a name: the event is set and counts.
void CommandLineTest::unreadableSignatureFileName()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, temporaryFolder);
    QFETCH(QByteArray, out);

    // The value starts with '@', so writeConf keeps it as written instead of joining it to the
    // folder.
    writeConf(QStringLiteral("tarrowby"),
              storedEvent({{"Filename", "@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)"}}));
    // Lives until the function returns, so it covers the run and is destroyed afterwards.
    std::optional<TemporaryFolderGone> gone;
    if (!temporaryFolder)
        gone.emplace(m_dir->path(), false);
    FakeLineOutput stdOut;
    FakeLineOutput stdErr;
    UserMessages messages(stdErr);
    const CommandLineServices services{m_clock, SettingsLocationInFolder(m_dir->path()), stdOut,
                                       messages, m_locale};
    // Both modes succeed, with the usual line on stdout and nothing on stderr.
    QCOMPARE(RunOnce(ParseCommandLine(arguments), services), 0);
    QCOMPARE(stdOut.written, out);
    QCOMPARE(stdErr.written, QByteArray());
}

// Runs with a QCoreApplication and no GUI, in line with the display variables removed in
// initTestCase.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
