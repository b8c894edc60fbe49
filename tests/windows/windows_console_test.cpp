// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The program's command line on Windows, run for real: tarrowby.com (the console companion) and
// tarrowby.exe (the windowed program) print into a pipe, --watch ends with status 0 on the
// console's Ctrl+C and when the pipe's reader goes away, and a second start tells why it ends.

#include "settings/settings_location.h"
#include "settings/settings_store.h"
#include "single_instance/activation_mailbox.h"
#include "single_instance/single_instance_guard.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <utility>

#include <windows.h>

using namespace tarrowby;

namespace {

constexpr int DeadlineMilliseconds = 60000;

QString program(const QString& name)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(TARROWBY_PROGRAM_FOLDER "/") + name));
}

// The console's handlers stay with this test: Ctrl+C is meant for the program under test.
BOOL WINAPI keepRunning(DWORD)
{
    return TRUE;
}

// One run of the program with its standard output (and error, when asked) in a pipe that the
// test reads, its input empty, and the test's console (if any) as its console.
class Run
{
public:
    enum class Errors { Dropped, Read };

    explicit Run(const QString& commandLine, Errors errors = Errors::Dropped)
    {
        SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&m_read, &write, &inheritable, 0))
            return;
        SetHandleInformation(m_read, HANDLE_FLAG_INHERIT, 0);
        const HANDLE nul =
            CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inheritable, OPEN_EXISTING, 0, nullptr);
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nul;
        startup.hStdOutput = write;
        startup.hStdError = errors == Errors::Read ? write : nul;
        std::wstring line = commandLine.toStdWString();
        PROCESS_INFORMATION started = {};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &started)) {
            m_process = started.hProcess;
            CloseHandle(started.hThread);
        } else {
            m_startError = GetLastError();
        }
        CloseHandle(write);
        CloseHandle(nul);
    }

    ~Run()
    {
        if (m_process) {
            if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
                TerminateProcess(m_process, 99);
            CloseHandle(m_process);
        }
        closeOutput();
    }

    bool started() const { return m_process != nullptr; }
    // Why the program did not start: Windows' error code, which Wine once gave under load.
    QByteArray whyNotStarted() const
    {
        return "CreateProcess failed with error " + QByteArray::number(quint64(m_startError));
    }

    // The next line the program printed, line break included; nullopt at the deadline or when
    // the output ends first.
    std::optional<QByteArray> readLine()
    {
        const QDeadlineTimer deadline(DeadlineMilliseconds);
        while (!deadline.hasExpired()) {
            if (const auto end = m_buffer.indexOf('\n'); end >= 0) {
                const QByteArray line = m_buffer.left(end + 1);
                m_buffer.remove(0, end + 1);
                return line;
            }
            DWORD waiting = 0;
            if (!PeekNamedPipe(m_read, nullptr, 0, nullptr, &waiting, nullptr))
                return std::nullopt;
            if (waiting == 0) {
                QTest::qWait(20);
                continue;
            }
            QByteArray chunk(int(waiting), '\0');
            DWORD got = 0;
            if (!ReadFile(m_read, chunk.data(), waiting, &got, nullptr))
                return std::nullopt;
            m_buffer += chunk.left(int(got));
        }
        return std::nullopt;
    }

    // Everything the program printed until it ended.
    QByteArray readAll()
    {
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(m_read, chunk, sizeof chunk, &got, nullptr) && got > 0)
            m_buffer.append(chunk, int(got));
        return std::exchange(m_buffer, {});
    }

    void closeOutput()
    {
        if (m_read)
            CloseHandle(m_read);
        m_read = nullptr;
    }

    // The exit status, or nullopt when the program is still running at the deadline.
    std::optional<DWORD> exitStatus()
    {
        if (WaitForSingleObject(m_process, DeadlineMilliseconds) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD status = 0;
        GetExitCodeProcess(m_process, &status);
        return status;
    }

private:
    HANDLE m_read = nullptr;
    HANDLE m_process = nullptr;
    DWORD m_startError = 0;
    QByteArray m_buffer;
};

} // namespace

class WindowsConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsIntoAPipe_data();
    void printsIntoAPipe();
    void watchEnds_data();
    void watchEnds();
    void eventIsNamedAfterTheProgramFile_data();
    void eventIsNamedAfterTheProgramFile();
    void secondStartTellsWhyItEnds();

private:
    QString commandLine(const QString& file, const QString& options) const;

    QString m_section;
};

void WindowsConsoleTest::initTestCase()
{
    // An event of the test's own, far enough away that its days change only at midnight.
    m_section = QStringLiteral("console-test-%1").arg(QCoreApplication::applicationPid());
    const FakeClock clock(at(2027, 1, 1));
    SettingsStore store(NativeSettingsLocation(), clock);
    EventRecord record;
    record.SettingsSection = m_section;
    record.EventDate = at(2099, 12, 31);
    record.SignatureText = QStringLiteral("See you there");
    record.SignatureFile = QDir::temp().filePath(QStringLiteral("unused.txt"));
    QVERIFY(store.SaveSettings(record));

    // A console of the test's own, which the programs it starts share, so that Ctrl+C can be
    // sent to them.
    FreeConsole();
    QVERIFY(AllocConsole());
    QVERIFY(SetConsoleCtrlHandler(keepRunning, TRUE));
}

void WindowsConsoleTest::cleanupTestCase()
{
    const FakeClock clock;
    SettingsStore store(NativeSettingsLocation(), clock);
    EventRecord record;
    record.SettingsSection = m_section;
    store.DeleteSettings(record);
}

QString WindowsConsoleTest::commandLine(const QString& file, const QString& options) const
{
    return QStringLiteral("\"%1\" %2 --name %3")
        .arg(QDir::toNativeSeparators(program(file)), options, m_section);
}

void WindowsConsoleTest::printsIntoAPipe_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("pattern");

    const QString countdown = QStringLiteral("^[0-9]+ Days To Go!\r\n$");
    const QString signature = QStringLiteral("^See you there \\([0-9]+ Days To Go!\\)\r\n$");
    QTest::newRow("console companion, countdown") << "tarrowby.com"
                                                  << "--print" << countdown;
    QTest::newRow("console companion, signature") << "tarrowby.com"
                                                  << "--signature" << signature;
    QTest::newRow("windowed program, countdown") << "tarrowby.exe"
                                                 << "--print" << countdown;
    QTest::newRow("windowed program, signature") << "tarrowby.exe"
                                                 << "--signature" << signature;
}

void WindowsConsoleTest::printsIntoAPipe()
{
    QFETCH(QString, file);
    QFETCH(QString, options);
    QFETCH(QString, pattern);

    Run run(commandLine(file, options));
    QVERIFY2(run.started(), run.whyNotStarted().constData());
    QCOMPARE(run.exitStatus(), std::optional<DWORD>(0));
    const QString printed = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(QRegularExpression(pattern).match(printed).hasMatch(), qPrintable(printed));
}

void WindowsConsoleTest::watchEnds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("controlC");

    // Ctrl+Break and the console closing take the same way; Wine sends only Ctrl+C.
    QTest::newRow("Ctrl+C") << "tarrowby.com" << true;
    QTest::newRow("reader gone") << "tarrowby.com" << false;
    QTest::newRow("reader gone, windowed program") << "tarrowby.exe" << false;
}

void WindowsConsoleTest::watchEnds()
{
    QFETCH(QString, file);
    QFETCH(bool, controlC);

    Run run(commandLine(file, QStringLiteral("--print --watch")));
    QVERIFY2(run.started(), run.whyNotStarted().constData());
    // The first line is out: the watch runs, and listens.
    const auto first = run.readLine();
    QVERIFY(first.has_value());
    QVERIFY2(first->endsWith(" To Go!\r\n"), first->constData());

    if (controlC)
        QVERIFY(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    else
        run.closeOutput();
    QCOMPARE(run.exitStatus(), std::optional<DWORD>(0));
}

void WindowsConsoleTest::eventIsNamedAfterTheProgramFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("event");

    // Without folder and extension, whatever the command line spells; a dot in the name stays.
    QTest::newRow("windowed program") << "tarrowby.exe"
                                      << "party.2027.exe"
                                      << "party.2027";
    QTest::newRow("console companion") << "tarrowby.com"
                                       << "Holiday.com"
                                       << "Holiday";
}

void WindowsConsoleTest::eventIsNamedAfterTheProgramFile()
{
    QFETCH(QString, file);
    QFETCH(QString, copy);
    QFETCH(QString, event);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copied = folder.filePath(copy);
    QVERIFY(QFile::copy(program(file), copied));

    // An event of that name is not set: the message names the event the program took.
    Run run(QStringLiteral("\"%1\" --print").arg(QDir::toNativeSeparators(copied)),
            Run::Errors::Read);
    QVERIFY2(run.started(), run.whyNotStarted().constData());
    QCOMPARE(run.exitStatus(), std::optional<DWORD>(1));
    const QString said = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(said.contains(QStringLiteral("no event is set for \"%1\"").arg(event)),
             qPrintable(said));
}

void WindowsConsoleTest::secondStartTellsWhyItEnds()
{
    // This test counts the event down, as a running window would: it holds the event and
    // answers the requests of later starts.
    const QString name = QStringLiteral("held-%1").arg(QCoreApplication::applicationPid());
    SingleInstanceGuard running(NativeSettingsLocation()(name)->fileName());
    QCOMPARE(running.claim(), SingleInstanceGuard::Outcome::First);
    ActivationMailbox mailbox(running.mailboxPath());
    QSignalSpy asked(&mailbox, &ActivationMailbox::activationRequested);

    // A plain `tarrowby` at a prompt runs the console companion, which says itself why it ends
    // (test_console_second_start.py shows the line in a terminal).
    Run run(QStringLiteral("\"%1\" --name %2")
                .arg(QDir::toNativeSeparators(program(QStringLiteral("tarrowby.com"))), name),
            Run::Errors::Read);
    QVERIFY2(run.started(), run.whyNotStarted().constData());
    QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty(); }, DeadlineMilliseconds));
    QCOMPARE(run.exitStatus(), std::optional<DWORD>(0));
    const QString told = QString::fromLocal8Bit(run.readAll());
    QCOMPARE(told, name + QStringLiteral(": this event is already being counted down; its window "
                                         "is brought forward\n"));
}

QTEST_GUILESS_MAIN(WindowsConsoleTest)
#include "windows_console_test.moc"
