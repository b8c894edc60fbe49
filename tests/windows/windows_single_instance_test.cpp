// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The one-copy guard where the settings live in the registry: an event is its registry key,
// whatever letter case names it and whichever folder or drive the program was started from, and
// the guard's files go to the user's temporary folder, not into the home folder.

#include "settings/settings_location.h"
#include "single_instance/single_instance_guard.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class WindowsSingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void registryKeyIsTheEvent_data();
    void registryKeyIsTheEvent();
    void guardFilesInTheTemporaryFolder();
};

void WindowsSingleInstanceTest::registryKeyIsTheEvent_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");

    const QString key = NativeSettingsLocation()(QStringLiteral("tarrowby"))->fileName();
    QTest::newRow("the same key") << key << true;
    QTest::newRow("in other letters") << key.toUpper() << true;
    QTest::newRow("another event")
        << NativeSettingsLocation()(QStringLiteral("holiday"))->fileName() << false;
}

void WindowsSingleInstanceTest::registryKeyIsTheEvent()
{
    QFETCH(QString, other);
    QFETCH(bool, same);

    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    QVERIFY(runtime.isValid() && elsewhere.isValid());
    const QString key = NativeSettingsLocation()(QStringLiteral("tarrowby"))->fileName();
    QVERIFY2(key.startsWith(QLatin1String("\\HKEY_CURRENT_USER\\")), qPrintable(key));

    const SingleInstanceGuard first(key, runtime.path());
    // Later starts from another folder, and from another drive (under Wine, Z: is the Unix root).
    const QString started = QDir::currentPath();
    QStringList lockPaths;
    for (const QString& folder : {elsewhere.path(), QStringLiteral("Z:/")}) {
        if (!QDir::setCurrent(folder))
            continue;
        lockPaths += SingleInstanceGuard(other, runtime.path()).lockPath();
    }
    QVERIFY(QDir::setCurrent(started));
    QVERIFY(!lockPaths.isEmpty());
    for (const QString& lockPath : lockPaths)
        QCOMPARE(first.lockPath() == lockPath, same);
    QCOMPARE(first.mailboxPath() == SingleInstanceGuard(other, runtime.path()).mailboxPath(), same);
}

void WindowsSingleInstanceTest::guardFilesInTheTemporaryFolder()
{
    const SingleInstanceGuard guard(
        NativeSettingsLocation()(QStringLiteral("tarrowby"))->fileName());
    QCOMPARE(QFileInfo(guard.lockPath()).absolutePath(), QDir(QDir::tempPath()).absolutePath());
}

QTEST_GUILESS_MAIN(WindowsSingleInstanceTest)
#include "windows_single_instance_test.moc"
