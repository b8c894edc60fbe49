// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_lock.h"
#include "guard_platform.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <optional>

namespace tarrowby {

// Keeps one running copy per event. An event is its settings file: two starts that would read
// and write the same file are the same event, whatever name, link or folder spelling led there;
// other names, users, HOME or XDG_CONFIG_HOME make other files and run side by side.
//
// The first copy holds the event's lock (EventLock) and watches a mailbox folder
// (ActivationMailbox), both named after the settings file, the mailbox in the user's runtime
// folder. A later start finds the lock held, leaves a request in the mailbox, and ends once the
// holder has taken it (and brought its window forward). The program asks before it loads any
// graphical library, so that a start that hands over costs little more than printing the
// countdown.
//
// Why a crash never blocks the next start: the system gives the lock up when its holder dies, a
// SIGKILL or a forced end included (on POSIX systems QLockFile finds its owner's process gone;
// on Windows the kernel hands a mutex on), and a copy that has run for days is never taken for
// a dead one. Exactly one of two starts at the same instant gets the lock. The mailbox holds
// nothing a dead copy could leave in the way, and a start whose request finds the lock freed
// takes the lock itself. Nothing here needs an event loop or a QCoreApplication.
class SingleInstanceGuard
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::SingleInstanceGuard)

public:
    enum class Outcome {
        // This copy counts the event.
        First,
        // No lock could be made (no runtime folder, say): this copy counts the event without
        // the check, as a start is never refused for that.
        Unguarded,
        // A running copy counts it and has taken the request to show its window.
        HandedOver,
        // A live copy holds the lock but does not answer.
        NoAnswer,
    };

    // `runtimeFolder`: where the lock file and mailbox go; empty means DefaultGuardFolder(): the
    // user's runtime folder (XDG_RUNTIME_DIR), a private folder in the user's cache folder where
    // there is none, and the temporary folder on Windows, where the lock is named after the file
    // but makes none.
    explicit SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder = {});
    ~SingleInstanceGuard();
    Q_DISABLE_COPY_MOVE(SingleInstanceGuard)

    // Takes the event for this copy or hands the start over to the copy that has it, waiting
    // at most `patience` for a holder that is still starting or just ending. The lock, once
    // taken, is held until the guard goes.
    Outcome claim(std::chrono::milliseconds patience = std::chrono::seconds(10));

    // The token this start's launcher gave it to bring a window forward (Wayland's
    // xdg-activation): a start that hands over passes it on with its request.
    void setActivationToken(const QString& token) { m_activationToken = token; }

    // What the user is told of `outcome` for the event `settingsSection`, in the language
    // loaded at the time: why a start ends (HandedOver, NoAnswer), or that it runs unchecked
    // (Unguarded). Empty for First.
    QString outcomeLine(Outcome outcome, const QString& settingsSection) const;

    // The line for a start that runs unchecked because `lockFile` could not be made.
    static QString unguardedLine(const QString& lockFile);

    QString lockPath() const { return m_lockPath; }
    // The folder the copy that claimed the event watches for later starts' requests.
    QString mailboxPath() const { return m_mailboxPath; }

    // The settings file as one spelling: symbolic links and "..", whether or not the file
    // exists yet, resolved as far as the folders exist. A registry key (Windows) is one
    // spelling in any letter case.
    static QString canonicalSettingsFile(const QString& settingsFile);

private:
    GuardFolder m_folder;
    QString m_lockPath;
    QString m_mailboxPath;
    EventLock m_lock;
    QString m_activationToken;
};

} // namespace tarrowby
