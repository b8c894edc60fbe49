// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

namespace tarrowby {

// Keeps one running copy per event. An event is its settings file: two starts that would read
// and write the same file are the same event, whatever name, link or folder spelling led there;
// other names, users, HOME or XDG_CONFIG_HOME make other files and run side by side.
//
// The first copy holds a lock file and listens on a local socket, both named after the file and
// kept in the user's runtime folder. A later start finds the lock held, asks the holder through
// the socket to bring its window forward, and ends.
//
// Why a crash never blocks the next start: QLockFile records the owner's process id and host,
// and a later tryLock() treats the lock as stale, removes it and takes it as soon as that process
// no longer runs (a SIGKILL included); the stale time is switched off, so a copy that has run
// for days is never taken for a dead one. The socket file a killed copy leaves behind is removed
// only by the next holder of the lock, who alone may listen under that name, so no live copy
// ever loses its socket. The kernel's O_EXCL creation of the lock file decides between starts
// at the same instant: exactly one gets it.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        // This copy counts the event (also when no lock could be made at all: a start is
        // never refused for want of a runtime folder).
        First,
        // A running copy counts it and has been asked to show its window.
        HandedOver,
        // A live copy holds the lock but does not answer.
        NoAnswer,
    };

    // `runtimeFolder`: where the lock and socket go; empty means the user's runtime folder
    // (XDG_RUNTIME_DIR), or the temporary folder where there is none.
    explicit SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder = {},
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Takes the event for this copy or hands the start over to the copy that has it, trying
    // for at most `patience` while the holder is still starting or just ending.
    Outcome claim(std::chrono::milliseconds patience = std::chrono::seconds(10));

    QString lockPath() const { return m_lockPath; }
    QString socketPath() const { return m_socketPath; }

    // The settings file as one spelling: symbolic links and "..", whether or not the file
    // exists yet, resolved as far as the folders exist.
    static QString canonicalSettingsFile(const QString& settingsFile);

signals:
    // Another start of the same event asks this copy to bring its window forward.
    void activationRequested();

private:
    void listen();
    bool askToShow(std::chrono::milliseconds patience);
    void answer(QLocalSocket* socket);

    QString m_lockPath;
    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace tarrowby
