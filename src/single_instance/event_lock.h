// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QLockFile>
#endif

namespace tarrowby {

// The one-copy guard's lock on an event, which the system gives up by itself when the copy that
// holds it dies, however it dies, so that nothing a killed copy leaves behind keeps the next one
// from starting.
//
// POSIX systems: the lock file itself (QLockFile), which names its owner's process, host and
// boot; a later start takes it over as soon as that process no longer runs.
//
// Windows: a mutex in the session's namespace, named after the lock file, which Windows hands on
// when its holder ends: a process id in a file cannot be trusted there, as ids come round again
// soon (under Wine, the same id for the next start) and the file outlives a restart. The lock
// belongs to the thread that took it, as a mutex does: the program takes it once, on its main
// thread. No lock file is made, and one that an earlier version left is tidied away.
class EventLock
{
public:
    enum class Attempt {
        Taken,
        // A live copy holds it.
        HeldElsewhere,
        // No lock can be made here at all.
        Unavailable,
    };

    explicit EventLock(const QString& lockPath);
    ~EventLock();
    Q_DISABLE_COPY_MOVE(EventLock)

    // Takes the lock without waiting, or tells why not.
    Attempt tryLock();
    void unlock();

    // Lets the copy that holds the lock bring its window to the front when this start asks it
    // to. Windows grants the front only to the program the user has just started, which may pass
    // it on; elsewhere there is nothing to do.
    void letHolderComeForward() const;

private:
#ifdef Q_OS_WIN
    void announceHolder();

    QString m_lockPath;
    // Windows handles, null until made.
    void* m_mutex = nullptr;
    void* m_holder = nullptr;
    bool m_held = false;
#else
    QLockFile m_file;
#endif
};

} // namespace tarrowby
