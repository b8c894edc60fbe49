// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace tarrowby {

// Tells when an event's settings may have changed, in its window or by hand, so that --watch
// reads them again then and only then.
//
// A settings file: its folder and the file itself. The store saves by putting a new file in the
// old one's place, which ends a watch on the file: the folder's watch sees the new file come,
// and the file is watched again. The file's own watch sees a change made in place, as an editor
// may make it. On Windows, the registry: the program's key and everything under it, so that a
// section that is made or deleted counts too. Where nothing can be watched, it calls once a
// second, so that a change still shows within a second.
class SettingsWatcher : public QObject
{
    Q_OBJECT

public:
    // `storeName`: the section's store as QSettings::fileName() names it.
    explicit SettingsWatcher(const QString& storeName, QObject* parent = nullptr);

    // Whether changes are watched, rather than asked about each second.
    bool isWatching() const { return m_watching; }

signals:
    void changed();

private:
    bool watchFile();
    void fileChanged();
    void askEachSecond();

    QString m_file;
    QFileSystemWatcher* m_files = nullptr;
    QTimer* m_poll = nullptr;
    bool m_watching = false;
};

} // namespace tarrowby
