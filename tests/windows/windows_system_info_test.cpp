// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The System Information lookup against the real registry, with keys made by Windows' own
// `reg` tool, each one present and absent.

#include "about/registry_source.h"
#include "about/system_info_launcher.h"
#include "about/windows_registry.h"
#include "support/fake_message_boxes.h"
#include "support/fake_process_launcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace tarrowby;

namespace {

// The reg tool takes the root as a prefix on the key path, while WindowsRegistry takes the root
// separately as RegistryRoot::LocalMachine. Without rights to change HKEY_LOCAL_MACHINE the adds
// fail, and the tests with them.
const QString Machine = QStringLiteral("HKLM\\");
const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Runs Windows' `reg` tool; true when it succeeded.
bool reg(const QStringList& arguments)
{
    // Forwarded, reg's error messages appear in the test log; its standard output stays in the
    // process, unread.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("reg"), arguments);
    // False on a timeout, a crash or any nonzero exit code, so a failed add fails its QVERIFY.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// /f overwrites an existing value without prompting, which reg would otherwise do; /t gives the
// type name, such as REG_DWORD, and /d the data as text.
bool addValue(const QString& key, const QString& name, const QString& type, const QString& data)
{
    return reg({QStringLiteral("add"), Machine + key, QStringLiteral("/v"), name,
                QStringLiteral("/t"), type, QStringLiteral("/d"), data, QStringLiteral("/f")});
}

// A key with no values, for the key-only cases.
bool addKey(const QString& key)
{
    return reg({QStringLiteral("add"), Machine + key, QStringLiteral("/f")});
}

// Absent afterwards, whether or not it was there.
void removeKey(const QString& key)
{
    // With /f, the key and its subkeys go without a prompt; reg's exit status is ignored, so
    // removing a missing key is not an error.
    reg({QStringLiteral("delete"), Machine + key, QStringLiteral("/f")});
}

} // namespace

class WindowsSystemInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsTheTool_data();
    void findsTheTool();
    void readsEachValueType_data();
    void readsEachValueType();

private:
    // Named after this process under SOFTWARE, so it never collides with the two real keys the
    // lookup reads.
    QString testKey() const
    {
        return QStringLiteral("SOFTWARE\\Tarrowby registry test %1")
            .arg(QCoreApplication::applicationPid());
    }
};

// Both real keys are removed before and after each test, whatever the machine held there, so each
// case starts with neither key present.
void WindowsSystemInfoTest::init()
{
    removeKey(MsinfoKey);
    removeKey(LocationKey);
    removeKey(testKey());
}

void WindowsSystemInfoTest::cleanup()
{
    init();
}

void WindowsSystemInfoTest::findsTheTool_data()
{
    // A null text: the key is not made at all; an empty one: the key without the value.
    QTest::addColumn<QString>("pathValue");
    QTest::addColumn<QString>("folderValue");
    QTest::addColumn<QString>("expectedStart");

    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe");
    const QString folder = QStringLiteral("C:\\Shared\\MSInfo");
    const QString absent;
    // Empty but not null, unlike absent and none, which are both null QStrings.
    const QString keyOnly = QStringLiteral("");
    const QString none;

    QTest::newRow("path value") << tool << absent << tool;
    QTest::newRow("path value before folder value") << tool << folder << tool;
    // The folder value is joined with "\MSINFO32.EXE", and the fake launcher knows only that path
    // under C:\Shared\MSInfo, so the C:\Elsewhere row expects no start.
    QTest::newRow("folder value with the tool in it")
        << absent << folder << folder + QLatin1String("\\MSINFO32.EXE");
    QTest::newRow("folder value, the tool not there")
        << absent << QStringLiteral("C:\\Elsewhere") << none;
    QTest::newRow("keys without their values") << keyOnly << keyOnly << none;
    QTest::newRow("neither key") << absent << absent << none;
}

void WindowsSystemInfoTest::findsTheTool()
{
    QFETCH(QString, pathValue);
    QFETCH(QString, folderValue);
    QFETCH(QString, expectedStart);

    // Null skips the key; empty makes the key alone; any other text sets the named value as
    // REG_SZ.
    if (!pathValue.isNull()) {
        QVERIFY(pathValue.isEmpty() ? addKey(MsinfoKey)
                                    : addValue(MsinfoKey, QStringLiteral("PATH"),
                                               QStringLiteral("REG_SZ"), pathValue));
    }
    if (!folderValue.isNull()) {
        QVERIFY(folderValue.isEmpty() ? addKey(LocationKey)
                                      : addValue(LocationKey, QStringLiteral("MSINFO"),
                                                 QStringLiteral("REG_SZ"), folderValue));
    }

    // Only the registry is real; the process launcher and message boxes are fakes that record what
    // they were asked to do.
    const WindowsRegistry registry;
    FakeProcessLauncher launcher;
    launcher.addProgram(QStringLiteral("C:\\Shared\\MSInfo\\MSINFO32.EXE"));
    FakeMessageBoxes messages;
    SystemInfoLauncher sysInfo(registry, launcher, messages);

    // Success is expected exactly when a start path is expected, and a failure must show one
    // message and start nothing.
    QCOMPARE(sysInfo.StartSysInfo(nullptr), !expectedStart.isEmpty());
    if (expectedStart.isEmpty()) {
        QVERIFY(launcher.started().isEmpty());
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
    } else {
        QCOMPARE(launcher.started().size(), 1);
        QCOMPARE(launcher.started().first().program, expectedStart);
        QVERIFY(messages.shown().isEmpty());
    }
}

void WindowsSystemInfoTest::readsEachValueType_data()
{
    // A null type: the value is not made.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("text");

    QTest::newRow("string") << "REG_SZ"
                            << "C:\\Tools\\msinfo32.exe" << true << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("empty string") << "REG_SZ"
                                  << "" << true << "";
    QTest::newRow("number") << "REG_DWORD"
                            << "42" << true << "42";
    // A REG_DWORD comes back unsigned, so 0xFFFFFFFF reads as 4294967295 and not as -1.
    QTest::newRow("number with the top bit set") << "REG_DWORD"
                                                 << "0xFFFFFFFF" << true << "4294967295";
    // Read, but not understood: the text stays as the caller had it.
    QTest::newRow("expandable string") << "REG_EXPAND_SZ"
                                       << "%ProgramFiles%\\x.exe" << true << "before";
    // A missing value reports false and leaves the text empty, not "before".
    QTest::newRow("missing value") << QString() << QString() << false << "";
}

void WindowsSystemInfoTest::readsEachValueType()
{
    QFETCH(QString, type);
    QFETCH(QString, data);
    QFETCH(bool, read);
    QFETCH(QString, text);

    // The key is always made, and the value only when the row gives a type.
    QVERIFY(addKey(testKey()));
    if (!type.isNull())
        QVERIFY(addValue(testKey(), QStringLiteral("Value"), type, data));

    const WindowsRegistry registry;
    // Seeded with "before" so the check tells an overwritten, a cleared and an untouched result
    // apart.
    QString KeyVal = QStringLiteral("before");
    QCOMPARE(registry.GetKeyValue(RegistryRoot::LocalMachine, testKey(), QStringLiteral("Value"),
                                  KeyVal),
             read);
    QCOMPARE(KeyVal, text);

    // A key that is not there reads as nothing at all.
    removeKey(testKey());
    KeyVal = QStringLiteral("before");
    QVERIFY(!registry.GetKeyValue(RegistryRoot::LocalMachine, testKey(), QStringLiteral("Value"),
                                  KeyVal));
    // A missing key clears the text as well as returning false.
    QVERIFY(KeyVal.isEmpty());
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(WindowsSystemInfoTest)
#include "windows_system_info_test.moc"
