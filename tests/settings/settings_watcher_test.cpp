// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings/settings_location.h"
#include "settings/settings_watcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class SettingsWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void seesSavesEditsAndDeletion();
    void folderThatIsNotThere();
};

void SettingsWatcherTest::seesSavesEditsAndDeletion()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto open = [&dir] {
        return SettingsLocationInFolder(dir.path())(QStringLiteral("tarrowby"));
    };
    const QString file = open()->fileName();
    {
        const auto settings = open();
        settings->setValue(QStringLiteral("StartDate"), QStringLiteral("July 5, 2027"));
        settings->sync();
    }
    SettingsWatcher watcher(file);
    QVERIFY(watcher.isWatching());
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);

    // Saved as the store saves: a new file in the old one's place.
    {
        const auto settings = open();
        settings->setValue(QStringLiteral("StartDate"), QStringLiteral("July 6, 2027"));
        settings->sync();
    }
    QTRY_VERIFY(changed.count() > 0);

    // Then changed in place, as an editor may: the new file is watched as well.
    changed.clear();
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::Append));
    QVERIFY(edited.write("Icon=\n") > 0);
    edited.close();
    QTRY_VERIFY(changed.count() > 0);

    changed.clear();
    QVERIFY(QFile::remove(file));
    QTRY_VERIFY(changed.count() > 0);
}

void SettingsWatcherTest::folderThatIsNotThere()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing to watch: it asks each second instead, as --watch did before.
    const SettingsWatcher watcher(dir.filePath(QStringLiteral("nowhere/Tarrowby/tarrowby.conf")));
    QVERIFY(!watcher.isWatching());
}

QTEST_GUILESS_MAIN(SettingsWatcherTest)
#include "settings_watcher_test.moc"
