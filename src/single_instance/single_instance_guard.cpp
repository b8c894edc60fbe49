// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "single_instance_guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace tarrowby {

namespace {

constexpr QByteArrayView ShowRequest = "show\n";
constexpr QByteArrayView ShowAnswer = "shown\n";
// Between two looks at a lock whose holder is still starting or just ending.
constexpr int RetryMilliseconds = 50;

QString runtimeFolderOrTemporary(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString guardName(const QString& settingsFile)
{
    // 128 bits of the file's name keep the socket path well inside the 107 bytes a Unix socket
    // name may have, even in a deep runtime folder.
    const QByteArray hash =
        QCryptographicHash::hash(SingleInstanceGuard::canonicalSettingsFile(settingsFile).toUtf8(),
                                 QCryptographicHash::Sha256);
    return QStringLiteral("tarrowby-") + QString::fromLatin1(hash.left(16).toHex());
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& settingsFile, const QString& runtimeFolder,
                                         QObject* parent)
    : QObject(parent)
    , m_lockPath(QDir(runtimeFolderOrTemporary(runtimeFolder))
                     .filePath(guardName(settingsFile) + QLatin1String(".lock")))
    , m_socketPath(QDir(runtimeFolderOrTemporary(runtimeFolder))
                       .filePath(guardName(settingsFile) + QLatin1String(".socket")))
    , m_lock(m_lockPath)
{
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The socket goes first: a start that still finds the lock held then waits for it to go
    // instead of talking to a copy that is ending.
    delete m_server;
    m_server = nullptr;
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
    for (;;) {
        if (m_lock.tryLock(0)) {
            listen();
            return Outcome::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            qWarning("Cannot make the lock file %s; not checking for another running copy",
                     qPrintable(QDir::toNativeSeparators(m_lockPath)));
            return Outcome::First;
        }
        if (askToShow(std::chrono::milliseconds(qMax<qint64>(deadline.remainingTime(), 0))))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            return Outcome::NoAnswer;
        QThread::msleep(RetryMilliseconds);
    }
}

void SingleInstanceGuard::listen()
{
    // Only the lock's holder gets here, so a socket file already there is a dead copy's.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            answer(socket);
    });
    if (!m_server->listen(m_socketPath)) {
        // The countdown runs all the same; a later start only cannot bring this window forward.
        qWarning("Cannot listen on %s: %s", qPrintable(QDir::toNativeSeparators(m_socketPath)),
                 qPrintable(m_server->errorString()));
    }
}

void SingleInstanceGuard::answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            // A line is a few bytes; anything longer is no request of ours.
            if (socket->bytesAvailable() > 64)
                socket->abort();
            return;
        }
        if (socket->readLine() == ShowRequest) {
            emit activationRequested();
            socket->write(ShowAnswer.data(), ShowAnswer.size());
        }
        socket->disconnectFromServer();
    });
}

bool SingleInstanceGuard::askToShow(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(qMax(patience, std::chrono::milliseconds(500)));
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(ShowRequest.data(), ShowRequest.size());
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == ShowAnswer;
}

} // namespace tarrowby
