// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "activation_mailbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>

namespace tarrowby {

namespace {

const QString RequestPrefix = QStringLiteral("show-");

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

QString ActivationMailbox::leaveRequest(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return {};
    const QString path =
        QDir(folder).filePath(RequestPrefix + QString::number(QCoreApplication::applicationPid()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

void ActivationMailbox::takeRequests()
{
    bool taken = false;
    const QDir mailbox(m_folder);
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
