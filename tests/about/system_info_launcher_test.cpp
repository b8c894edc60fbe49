// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/desktop_system_info.h"
#include "about/empty_registry.h"
#include "about/system_info_launcher.h"
#include "support/fake_message_boxes.h"
#include "support/fake_process_launcher.h"
#include "support/fake_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class SystemInfoLauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheRegistry_data();
    void followsTheRegistry();
    void desktopProgramStandsInForTheRegistry_data();
    void desktopProgramStandsInForTheRegistry();
};

namespace {

// The two keys the launcher reads: the tool's full path under the PATH value, and the folder
// holding it under the MSINFO value.
const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString ToolPath =
    QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe");
const QString ToolFolder =
    QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
// The program the launcher is expected to try when the registry gives only the folder: the folder,
// a backslash, then the file name in upper case.
const QString ToolInFolder = ToolFolder + QLatin1String("\\MSINFO32.EXE");

// Exactly one message is expected, with the program's title, the unavailable text and an OK button
// alone.
void verifyUnavailableMessage(const FakeMessageBoxes& messages)
{
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().title, QStringLiteral("Tarrowby"));
    QCOMPARE(messages.shown().first().text,
             QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(messages.shown().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Lists the started programs in order. Any start that carried arguments replaces the whole list
// with one entry naming that program, so the comparison fails and shows which one.
QStringList startedPrograms(const FakeProcessLauncher& launcher)
{
    QStringList programs;
    for (const auto& started : launcher.started()) {
        // Started as it stands: nothing to parse, nothing appended.
        if (!started.arguments.isEmpty())
            return {QStringLiteral("unexpected arguments for ") + started.program};
        programs.append(started.program);
    }
    return programs;
}

// Writes a one-line script with the given permissions, returning false where opening, writing or
// setting the permissions fails.
bool makeFile(const QString& path, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0 &&
           file.setPermissions(permissions);
}

} // namespace

void SystemInfoLauncherTest::followsTheRegistry_data()
{
    // A null text means the value is missing from the registry.
    QTest::addColumn<QString>("pathValue");
    QTest::addColumn<QString>("folderValue");
    QTest::addColumn<bool>("toolInFolder");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QStringList>("expectedStarts");
    QTest::addColumn<bool>("expectMessage");

    // The PATH value wins: the folder also holds the tool, yet only ToolPath is started.
    QTest::newRow("path value found")
        << ToolPath << ToolFolder << true << true << QStringList{ToolPath} << false;
    QTest::newRow("path value found but the start fails")
        << ToolPath << ToolFolder << true << false << QStringList{ToolPath} << true;
    // An empty PATH value does not fall back to the folder. Nothing starts and the message shows,
    // though the folder holds the tool.
    QTest::newRow("path value empty")
        << QStringLiteral("") << ToolFolder << true << true << QStringList() << true;
    QTest::newRow("folder value with the tool in it")
        << QString() << ToolFolder << true << true << QStringList{ToolInFolder} << false;
    // The folder is checked for the tool before any start, so a folder without it starts nothing.
    QTest::newRow("folder value without the tool")
        << QString() << ToolFolder << false << true << QStringList() << true;
    QTest::newRow("folder value with the tool that fails to start")
        << QString() << ToolFolder << true << false << QStringList{ToolInFolder} << true;
    QTest::newRow("neither value")
        << QString() << QString() << true << true << QStringList() << true;
}

void SystemInfoLauncherTest::followsTheRegistry()
{
    QFETCH(QString, pathValue);
    QFETCH(QString, folderValue);
    QFETCH(bool, toolInFolder);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, expectedStarts);
    QFETCH(bool, expectMessage);

    FakeRegistry registry;
    // A null text leaves the value out entirely, while an empty text stores an empty value, which
    // is the distinct case of the third row.
    if (!pathValue.isNull())
        registry.setValue(RegistryRoot::LocalMachine, MsinfoKey, QStringLiteral("PATH"), pathValue);
    if (!folderValue.isNull())
        registry.setValue(RegistryRoot::LocalMachine, LocationKey, QStringLiteral("MSINFO"),
                          folderValue);
    FakeProcessLauncher launcher;
    // The fake launcher reports only the programs added here as existing.
    if (toolInFolder)
        launcher.addProgram(ToolInFolder);
    launcher.setStartSucceeds(startSucceeds);
    FakeMessageBoxes messages;

    SystemInfoLauncher sysInfo(registry, launcher, messages);
    // StartSysInfo returns true exactly in the rows where a start succeeded and no message was
    // expected.
    QCOMPARE(sysInfo.StartSysInfo(nullptr), !expectMessage);

    QCOMPARE(startedPrograms(launcher), expectedStarts);
    if (expectMessage)
        verifyUnavailableMessage(messages);
    else
        QVERIFY(messages.shown().isEmpty());
}

void SystemInfoLauncherTest::desktopProgramStandsInForTheRegistry_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QString>("expectedStart");

    // The expected programs give the order of preference: the information centre over the rest,
    // the newer of two versions over the older, and the system monitor only when nothing else is
    // there.
    QTest::newRow("information centre preferred")
        << QStringList{QStringLiteral("gnome-system-monitor"), QStringLiteral("hardinfo"),
                       QStringLiteral("kinfocenter")}
        << QStringList() << QStringLiteral("kinfocenter");
    QTest::newRow("newer hardinfo before the older")
        << QStringList{QStringLiteral("hardinfo"), QStringLiteral("hardinfo2")} << QStringList()
        << QStringLiteral("hardinfo2");
    QTest::newRow("system monitor as the last resort")
        << QStringList{QStringLiteral("gnome-system-monitor")} << QStringList()
        << QStringLiteral("gnome-system-monitor");
    // A file without the execute permission is passed over, even though its name is preferred.
    QTest::newRow("a file that cannot run is passed over")
        << QStringList{QStringLiteral("hardinfo")} << QStringList{QStringLiteral("kinfocenter")}
        << QStringLiteral("hardinfo");
    // Files that cannot run give no start at all, so the desktop search finds nothing and the
    // unavailable message shows.
    QTest::newRow("none installed")
        << QStringList() << QStringList{QStringLiteral("kinfocenter"), QStringLiteral("msinfo32")}
        << QString();
}

void SystemInfoLauncherTest::desktopProgramStandsInForTheRegistry()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has the registry and its own tool; no desktop program stands in there");
#endif
    QFETCH(QStringList, executables);
    QFETCH(QStringList, otherFiles);
    QFETCH(QString, expectedStart);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    for (const QString& name : executables)
        QVERIFY(
            makeFile(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const QString& name : otherFiles)
        QVERIFY(makeFile(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner));

    // An empty registry sends the launcher to the desktop search, which looks only in the
    // temporary folder it is given.
    const EmptyRegistry registry;
    const DesktopSystemInfo desktop({folder.path()});
    FakeProcessLauncher launcher;
    FakeMessageBoxes messages;
    SystemInfoLauncher sysInfo(registry, launcher, messages, &desktop);
    QCOMPARE(sysInfo.StartSysInfo(nullptr), !expectedStart.isEmpty());

    if (expectedStart.isEmpty()) {
        QVERIFY(launcher.started().isEmpty());
        verifyUnavailableMessage(messages);
    } else {
        // The start uses the full path inside the folder, with no arguments.
        QCOMPARE(startedPrograms(launcher), QStringList{dir.filePath(expectedStart)});
        QVERIFY(messages.shown().isEmpty());
    }
}

QTEST_GUILESS_MAIN(SystemInfoLauncherTest)
#include "system_info_launcher_test.moc"
