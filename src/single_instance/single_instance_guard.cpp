// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "single_instance_guard.h"

#include "activation_mailbox.h"
#include "guard_platform.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tarrowby {

namespace {

// How often a waiting start looks whether its request has been taken: soon at first, as a
// running copy that idles takes it within a fraction of a millisecond, then less and less often
// for one that is busy or still starting.
constexpr unsigned long FirstPollMicroseconds = 100;
// The pause between looks doubles from 100 µs and stops growing at 20 ms: 100, 200, 400, 800,
// 1600, 3200, 6400 and 12 800 µs, about 25.5 ms in all, then 20 000 µs each time after that.
constexpr unsigned long LongestPollMicroseconds = 20'000;

const QLatin1String LockSuffix(".lock");

// The lock file's path; the mailbox lies beside it under the same name.
QString lockFileFor(const QString& settingsFile, const QString& folder)
{
    // The name comes from the first 16 bytes of the SHA-256 of the one spelling, as 32 hex digits.
    // Every spelling of the same file then gives the same lock, and no character of the path
    // reaches the file name.
    const QByteArray hash =
        QCryptographicHash::hash(SingleInstanceGuard::canonicalSettingsFile(settingsFile).toUtf8(),
                                 QCryptographicHash::Sha256);
    return QDir(folder).filePath(QStringLiteral("tarrowby-") +
                                 QString::fromLatin1(hash.left(16).toHex()) + LockSuffix);
}

GuardFolder guardFolder(const QString& runtimeFolder)
{
    // A folder the caller names is taken as usable, without the checks DefaultGuardFolder makes.
    return runtimeFolder.isEmpty() ? DefaultGuardFolder() : GuardFolder{runtimeFolder, true};
}

} // namespace

// Each member is made from the one before it, so this relies on the order in which they are
// declared: m_folder, m_lockPath, m_mailboxPath, m_lock. For example ".../tarrowby-<hex>.lock"
// gives the mailbox ".../tarrowby-<hex>.requests".
SingleInstanceGuard::SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder)
    : m_folder(guardFolder(runtimeFolder))
    , m_lockPath(lockFileFor(settingsFile, m_folder.path))
    , m_mailboxPath(m_lockPath.chopped(LockSuffix.size()) + QLatin1String(".requests"))
    , m_lock(m_lockPath)
{}

SingleInstanceGuard::~SingleInstanceGuard()
{
    m_lock.unlock();
}

QString SingleInstanceGuard::canonicalSettingsFile(const QString& settingsFile)
{
    if (auto name = StoreNameOutsideFiles(settingsFile))
        return *name;
    QString existing = QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath());
    QStringList missing;
    // Walks up to the nearest part that exists and keeps the missing names in order. For
    // /home/u/link/conf/app.ini with no conf folder, missing becomes [conf, app.ini] and existing
    // becomes /home/u/link. The loop also stops at the root, whose path() is itself.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            break;
        missing.prepend(info.fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // canonicalFilePath is empty when the path cannot be resolved; the cleaned absolute path is
    // used then.
    const QString base = canonical.isEmpty() ? existing : canonical;
    return missing.isEmpty() ? base : QDir(base).filePath(missing.join(u'/'));
}

SingleInstanceGuard::Outcome SingleInstanceGuard::claim(std::chrono::milliseconds patience)
{
    if (!m_folder.usable)
        return Outcome::Unguarded;
    const QDeadlineTimer deadline(patience);
    QString request;
    unsigned long pause = FirstPollMicroseconds;
    for (;;) {
        const EventLock::Attempt attempt = m_lock.tryLock();
        if (attempt == EventLock::Attempt::Taken) {
            // The holder ended while the request waited: this start counts the event instead.
            if (!request.isEmpty())
                QFile::remove(request);
            return Outcome::First;
        }
        if (attempt == EventLock::Attempt::Unavailable)
            return Outcome::Unguarded;
        // The request is left only in the first round that finds the lock held; later rounds read
        // a vanished request as taken. If leaveRequest fails, request stays empty and each round
        // tries to leave one again.
        if (request.isEmpty()) {
            // This comes before the request, so the holder already has leave to come forward when
            // it takes the request.
            m_lock.letHolderComeForward();
            request = ActivationMailbox::leaveRequest(m_mailboxPath, m_activationToken);
        } else if (!QFileInfo::exists(request))
            return Outcome::HandedOver;
        // The deadline is checked only after the lock and the request. With zero patience the lock
        // is tried once, and a request is left and withdrawn, ending in NoAnswer.
        if (deadline.hasExpired()) {
            // A request still waiting is withdrawn; whether the removal worked is not checked.
            if (!request.isEmpty())
                QFile::remove(request);
            return Outcome::NoAnswer;
        }
        QThread::usleep(pause);
        pause = qMin(pause * 2, LongestPollMicroseconds);
    }
}

QString SingleInstanceGuard::outcomeLine(Outcome outcome, const QString& settingsSection) const
{
    switch (outcome) {
    case Outcome::First:
        // First falls through to the empty string.
        break;
    case Outcome::Unguarded:
        return unguardedLine(m_lockPath);
    case Outcome::HandedOver:
        return tr("%1: this event is already being counted down; its window is brought forward")
            .arg(settingsSection);
    case Outcome::NoAnswer:
        return tr("%1: this event is already being counted down by a copy that does not answer")
            .arg(settingsSection);
    }
    return {};
}

QString SingleInstanceGuard::unguardedLine(const QString& lockFile)
{
    return tr("Cannot make the lock file %1; not checking for another running copy")
        .arg(QDir::toNativeSeparators(lockFile));
}

} // namespace tarrowby
