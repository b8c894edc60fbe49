// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "fake_watcher.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tarrowby {

namespace {

// The well-known name and path by which items find a watcher; start takes both and stop gives both
// up.
const QString Name = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString Path = QStringLiteral("/StatusNotifierWatcher");

} // namespace

FakeWatcher::FakeWatcher(QDBusConnection bus, bool host)
    : m_bus(std::move(bus))
    , m_host(host)
{}

FakeWatcher::~FakeWatcher()
{
    stop();
}

bool FakeWatcher::start()
{
    m_started = m_bus.registerObject(Path, this,
                                     QDBusConnection::ExportScriptableContents |
                                         QDBusConnection::ExportAllProperties) &&
                m_bus.registerService(Name);
    return m_started;
}

void FakeWatcher::stop()
{
    // Only a started watcher gives anything up, so stop may run twice, once from a test and again
    // from the destructor.
    if (!m_started)
        return;
    m_started = false;
    m_bus.unregisterService(Name);
    m_bus.unregisterObject(Path);
    // Items are cleared without a StatusNotifierItemUnregistered signal for each.
    m_items.clear();
}

void FakeWatcher::setHost(bool host)
{
    m_host = host;
    if (host)
        emit StatusNotifierHostRegistered();
    else
        emit StatusNotifierHostUnregistered();
}

void FakeWatcher::drop(const QString& item)
{
    // removeAll returns how many it removed, so dropping an item never taken, or dropping one
    // twice, emits nothing.
    if (m_items.removeAll(item) > 0)
        emit StatusNotifierItemUnregistered(item);
}

void FakeWatcher::RegisterStatusNotifierItem(const QString& service)
{
    // KDE's watcher's form: the connection and the path, or the bus name given.
    const QString sender = message().service();
    // An item that registers by object path is named by its sender's connection and that path,
    // e.g. ":1.42" with "/StatusNotifierItem" gives ":1.42/StatusNotifierItem"; any other argument
    // is kept as the bus name given.
    const bool byPath = service.startsWith(QLatin1Char('/'));
    const QString item = byPath ? sender + service : service;
    // Recorded before the refusal check, so requests also lists refused registrations.
    requests.append(item);
    if (m_refusing) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Refused for the test"));
        return;
    }
    // A repeated registration is neither added nor read again, but still gets the registered
    // signal.
    if (!m_items.contains(item)) {
        m_items.append(item);
        // An item named only by bus name is read at the default path /StatusNotifierItem.
        if (m_reading)
            read(byPath ? sender : service,
                 byPath ? service : QStringLiteral("/StatusNotifierItem"));
    }
    emit StatusNotifierItemRegistered(item);
}

void FakeWatcher::RegisterStatusNotifierHost(const QString&)
{
    // Every host registration gets an error; a host exists here only through setHost.
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("No hosts here"));
}

void FakeWatcher::propertiesChanged(const QString&, const QVariantMap& changed, const QStringList&)
{
    for (auto it = changed.begin(); it != changed.end(); ++it)
        announced.append(it.key() + QLatin1Char('=') + it.value().toString());
}

void FakeWatcher::read(const QString& service, const QString& path)
{
    // As a host's proxy does, from before it answers the registration on.
    m_bus.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The title is asked for asynchronously, so the registration call is answered without waiting
    // for the item.
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Title");
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *answer;
                // A failed read records the error name in angle brackets, so a test can tell it
                // from an empty title.
                titlesRead.append(reply.isError() ? QStringLiteral("<%1>").arg(reply.error().name())
                                                  : reply.value().variant().toString());
            });
}

} // namespace tarrowby
