// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class QFileSystemWatcher;

namespace tarrowby {

// Keeps one running copy per event. An event is its settings file: two starts that would read
// and write the same file are the same event, whatever name, link or folder spelling led there;
// other names, users, HOME or XDG_CONFIG_HOME make other files and run side by side.
//
// The first copy holds a lock file and watches a mailbox folder, both named after the settings
// file and kept in the user's runtime folder. A later start finds the lock held, leaves a request
// in the mailbox, and ends once the holder has taken it (and brought its window forward).
//
// Why a crash never blocks the next start: QLockFile records the owner's process id and host,
// and a later tryLock() treats the lock as stale, removes it and takes it as soon as that process
// no longer runs (a SIGKILL included); the stale time is switched off, so a copy that has run
// for days is never taken for a dead one. The kernel's exclusive creation of the lock file
// decides between starts at the same instant: exactly one gets it. The mailbox holds nothing a
// dead copy could leave in the way, and a start whose request finds the lock freed takes the
// lock itself. The mailbox is watched through Qt Core alone: a local socket would bring in the
// network library, whose load costs every start more memory than the rest of this feature.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        // This copy counts the event (also when no lock could be made at all: a start is
        // never refused for want of a runtime folder).
        First,
        // A running copy counts it and has taken the request to show its window.
        HandedOver,
        // A live copy holds the lock but does not answer.
        NoAnswer,
    };

    // `runtimeFolder`: where the lock and mailbox go; empty means the user's runtime folder
    // (XDG_RUNTIME_DIR), or the temporary folder where there is none.
    explicit SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder = {},
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Takes the event for this copy or hands the start over to the copy that has it, waiting
    // at most `patience` for a holder that is still starting or just ending.
    Outcome claim(std::chrono::milliseconds patience = std::chrono::seconds(10));

    // claim() for the program's start: nullopt when this copy is to run; otherwise the exit
    // status to end with, after one line on stderr that says why, naming the event as
    // `eventName`.
    std::optional<int> claimOrHandOver(const QString& eventName);

    QString lockPath() const { return m_lockPath; }
    QString mailboxPath() const { return m_mailboxPath; }

    // The settings file as one spelling: symbolic links and "..", whether or not the file
    // exists yet, resolved as far as the folders exist.
    static QString canonicalSettingsFile(const QString& settingsFile);

signals:
    // Another start of the same event asks this copy to bring its window forward.
    void activationRequested();

private:
    void watchMailbox();
    void takeRequests();
    QString leaveRequest() const;

    QString m_lockPath;
    QString m_mailboxPath;
    QLockFile m_lock;
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace tarrowby
