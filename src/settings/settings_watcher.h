// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace tarrowby {

// Tells when an event's settings may have changed, in its window or by hand, so that --watch
// reads them again then and only then.
//
// A settings file: the file, its folder and the nearest folder above that is there. The store
// saves by putting a new file in the old one's place, which the folder sees; an editor may save
// in place, which the file's own watch sees; the folder above sees the settings folder moved
// away, put back or made, after which everything is watched afresh, so that a folder restored
// from a backup is followed. On Windows, the registry: the program's key and everything under
// it, so that a section that is made or deleted counts too. Where nothing can be watched, it
// calls once a second, so that a change still shows within a second.
//
// It calls once a change has been still for a moment, so that a save made in several writes is
// read once, whole; a file that still looks half written (empty, or with its last line
// unfinished) is waited for a little longer, until more comes or the wait runs out.
class SettingsWatcher : public QObject
{
    Q_OBJECT

public:
    // `storeName`: the section's store as QSettings::fileName() names it.
    explicit SettingsWatcher(const QString& storeName, QObject* parent = nullptr);

    // Whether changes are watched, rather than asked about each second.
    bool isWatching() const { return m_watching; }

    // How long a change must have been still before it is told, and how long at most a save
    // that looks half written is waited for.
    static constexpr int StillMilliseconds = 50;
    static constexpr int LongestWaitMilliseconds = 1000;

    // Whether a settings file looks half written: empty, or its last line without its end. A
    // file that is not there has nothing more to come.
    static bool looksHalfWritten(const QString& fileName);

signals:
    void changed();

private:
    bool watchFile();
    void rewatch();
    void folderAboveChanged();
    void noticed();
    void stillFor();
    void tell();
    void askEachSecond();

    QString m_file;
    QString m_folder;
    QString m_folderAbove;
    // The settings folder as last watched: a folder moved away or put back reads otherwise.
    QDateTime m_folderStamp;
    QFileSystemWatcher* m_files = nullptr;
    QTimer* m_still = nullptr;
    QTimer* m_longest = nullptr;
    bool m_watching = false;
};

} // namespace tarrowby
