// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace tarrowby {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
// How long the service may take to answer before the call counts as not delivered.
constexpr int AnswerMilliseconds = 10000;

} // namespace

DesktopNotifier::DesktopNotifier(QString applicationName, QString desktopEntry)
    : m_applicationName(std::move(applicationName))
    , m_desktopEntry(std::move(desktopEntry))
{}

void DesktopNotifier::notify(const QString& summary, const QString& body,
                             std::function<void()> undelivered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (undelivered)
            undelivered();
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    const QVariantMap hints = {{QStringLiteral("desktop-entry"), m_desktopEntry}};
    call << m_applicationName << uint(0) << m_desktopEntry << summary << body << QStringList()
         << hints << int(-1);
    // The server's default expiry (-1): the desktop decides how long the note stays.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, AnswerMilliseconds),
                                                QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [undelivered = std::move(undelivered)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         // No service on the bus (or none that answers): the fallback shows it.
                         if (finished->isError() && undelivered)
                             undelivered();
                     });
}

} // namespace tarrowby
