// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "activation_mailbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tarrowby {

namespace {

const QString RequestPrefix = QStringLiteral("show-");
// A request with a token is written under this name first, and never read half-written.
const QString DraftPrefix = QStringLiteral("draft-");
// Tokens are short: anything beyond this is no token.
constexpr qint64 LongestToken = 4096;
// A later start waits 10 s for its request to be taken.
constexpr int LookAgainMilliseconds = 100;
constexpr int LookAgainTimes = 100;

QString requestFile(const QString& folder, const QString& prefix)
{
    return QDir(folder).filePath(prefix + QString::number(QCoreApplication::applicationPid()));
}

// The token a request holds, read before the request is taken; empty for none.
QString tokenIn(const QString& request)
{
    QFile file(request);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(LongestToken + 1);
    return bytes.size() > LongestToken ? QString() : QString::fromUtf8(bytes).trimmed();
}

} // namespace

ActivationMailbox::ActivationMailbox(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
{
    if (m_folder.isEmpty())
        return;
    if (!QDir().mkpath(m_folder)) {
        // The countdown runs all the same; a later start only cannot bring this window forward.
        m_failure = tr("Cannot make the folder %1").arg(QDir::toNativeSeparators(m_folder));
        return;
    }
    auto* watcher = new QFileSystemWatcher({m_folder}, this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ActivationMailbox::takeRequests);
    // Requests left while this copy was starting, answered once the event loop runs and the
    // window listens.
    QMetaObject::invokeMethod(this, &ActivationMailbox::takeRequests, Qt::QueuedConnection);
}

QString ActivationMailbox::leaveRequest(const QString& folder, const QString& activationToken)
{
    if (!QDir().mkpath(folder))
        return {};
    const QString path = requestFile(folder, RequestPrefix);
    if (activationToken.isEmpty()) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) ? path : QString();
    }
    QFile draft(requestFile(folder, DraftPrefix));
    const QByteArray bytes = activationToken.toUtf8();
    const bool written = draft.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         draft.write(bytes) == bytes.size() && draft.flush();
    draft.close();
    // A request of an earlier process of the same number that nobody took is replaced.
    if (!written || (QFile::exists(path) && !QFile::remove(path)) || !draft.rename(path)) {
        draft.remove();
        return {};
    }
    return path;
}

void ActivationMailbox::takeRequests()
{
    bool taken = false;
    bool left = false;
    QString token;
    const QDir mailbox(m_folder);
    // Filtered by hand: a name filter would compile a regular expression, which the program
    // otherwise never loads.
    const QStringList names = mailbox.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(RequestPrefix))
            continue;
        const QString request = mailbox.filePath(name);
        const QString given = tokenIn(request);
        if (!QFile::remove(request)) {
            left = true;
            continue;
        }
        taken = true;
        if (!given.isEmpty())
            token = given;
    }
    // Windows refuses to remove a request that its writer, held up by a busy machine, still has
    // open, and the closing is no change that the folder's watch reports: look again shortly, for
    // as long as that start waits for an answer.
    if (!left)
        m_looksAgain = 0;
    else if (m_looksAgain < LookAgainTimes) {
        ++m_looksAgain;
        QTimer::singleShot(LookAgainMilliseconds, this, &ActivationMailbox::takeRequests);
    }
    if (taken)
        emit activationRequested(token);
}

} // namespace tarrowby
