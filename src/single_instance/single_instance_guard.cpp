// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "single_instance_guard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace tarrowby {

namespace {

const QString RequestPrefix = QStringLiteral("show-");
// How often a waiting start looks whether its request has been taken.
constexpr int PollMilliseconds = 20;

QString runtimeFolderOrTemporary(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// A line for the person who started the program, on standard error.
void tell(const QString& message)
{
    std::fputs((message + u'\n').toLocal8Bit().constData(), stderr);
}

QString guardPath(const QString& settingsFile, const QString& runtimeFolder, QLatin1String suffix)
{
    const QByteArray hash =
        QCryptographicHash::hash(SingleInstanceGuard::canonicalSettingsFile(settingsFile).toUtf8(),
                                 QCryptographicHash::Sha256);
    return QDir(runtimeFolderOrTemporary(runtimeFolder))
        .filePath(QStringLiteral("tarrowby-") + QString::fromLatin1(hash.left(16).toHex()) +
                  suffix);
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder,
                                         QObject* parent)
    : QObject(parent)
    , m_lockPath(guardPath(settingsFile, runtimeFolder, QLatin1String(".lock")))
    , m_mailboxPath(guardPath(settingsFile, runtimeFolder, QLatin1String(".requests")))
    , m_lock(m_lockPath)
{
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    delete m_watcher;
    m_watcher = nullptr;
    m_lock.unlock();
}

QString SingleInstanceGuard::canonicalSettingsFile(const QString& settingsFile)
{
    QString existing = QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            break;
        missing.prepend(info.fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return missing.isEmpty() ? base : QDir(base).filePath(missing.join(u'/'));
}

SingleInstanceGuard::Outcome SingleInstanceGuard::claim(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    QString request;
    for (;;) {
        if (m_lock.tryLock(0)) {
            // The holder ended while the request waited: this start counts the event instead.
            if (!request.isEmpty())
                QFile::remove(request);
            watchMailbox();
            return Outcome::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            qWarning().noquote()
                << tr("Cannot make the lock file %1; not checking for another running copy")
                       .arg(QDir::toNativeSeparators(m_lockPath));
            return Outcome::First;
        }
        if (request.isEmpty())
            request = leaveRequest();
        else if (!QFileInfo::exists(request))
            return Outcome::HandedOver;
        if (deadline.hasExpired()) {
            if (!request.isEmpty())
                QFile::remove(request);
            return Outcome::NoAnswer;
        }
        QThread::msleep(PollMilliseconds);
    }
}

std::optional<int> SingleInstanceGuard::claimOrHandOver(const QString& eventName)
{
    switch (claim()) {
    case Outcome::First:
        return std::nullopt;
    case Outcome::HandedOver:
        tell(tr("%1: this event is already being counted down; its window is brought forward")
                 .arg(eventName));
        return 0;
    case Outcome::NoAnswer:
        break;
    }
    tell(tr("%1: this event is already being counted down by a copy that does not answer")
             .arg(eventName));
    return 1;
}

QString SingleInstanceGuard::leaveRequest() const
{
    if (!QDir().mkpath(m_mailboxPath))
        return {};
    const QString path =
        QDir(m_mailboxPath)
            .filePath(RequestPrefix + QString::number(QCoreApplication::applicationPid()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

void SingleInstanceGuard::watchMailbox()
{
    if (!QDir().mkpath(m_mailboxPath)) {
        // The countdown runs all the same; a later start only cannot bring this window forward.
        qWarning().noquote()
            << tr("Cannot make the folder %1").arg(QDir::toNativeSeparators(m_mailboxPath));
        return;
    }
    m_watcher = new QFileSystemWatcher({m_mailboxPath}, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &SingleInstanceGuard::takeRequests);
    // Requests left while the lock changed hands, answered once the event loop runs and the
    // window listens.
    QMetaObject::invokeMethod(this, &SingleInstanceGuard::takeRequests, Qt::QueuedConnection);
}

void SingleInstanceGuard::takeRequests()
{
    bool taken = false;
    const QDir mailbox(m_mailboxPath);
    // Filtered by hand: a name filter would compile a regular expression, which the program
    // otherwise never loads.
    const QStringList names = mailbox.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(RequestPrefix))
            taken = QFile::remove(mailbox.filePath(name)) || taken;
    }
    if (taken)
        emit activationRequested();
}

} // namespace tarrowby
