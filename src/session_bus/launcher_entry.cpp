// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "launcher_entry.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tarrowby {

namespace {

const QString Interface = QStringLiteral("com.canonical.Unity.LauncherEntry");

} // namespace

LauncherEntry::LauncherEntry(QString appUri, QObject* parent)
    : QObject(parent)
    , m_appUri(std::move(appUri))
    , m_objectPath(objectPathFor(m_appUri))
{}

QString LauncherEntry::objectPathFor(const QString& appUri)
{
    // Bernstein's hash of the URI, as libunity names its entries.
    quint32 hash = 5381;
    for (const char byte : appUri.toUtf8())
        hash = hash * 33 + quint8(byte);
    return QStringLiteral("/com/canonical/unity/launcherentry/") + QString::number(hash);
}

void LauncherEntry::setCountBadge(const CountBadge& badge)
{
    m_state.badge = badge;
    publish();
}

void LauncherEntry::setUrgent(bool urgent)
{
    m_state.urgent = urgent;
    publish();
}

QVariantMap LauncherEntry::Query() const
{
    return propertiesOf(m_state);
}

QVariantMap LauncherEntry::propertiesOf(const State& state)
{
    return {
        {QStringLiteral("count"), QVariant::fromValue(qint64(state.badge.count))},
        {QStringLiteral("count-visible"), state.badge.visible},
        {QStringLiteral("urgent"), state.urgent},
    };
}

void LauncherEntry::publish()
{
    if (m_sent == m_state)
        return;
    // The bus is looked for only now, when there is something to tell: a program that never
    // changes its badge never connects, and one on a desktop without a bus stays silent.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_exported)
        m_exported = bus.registerObject(m_objectPath, this, QDBusConnection::ExportScriptableSlots);
    QDBusMessage update =
        QDBusMessage::createSignal(m_objectPath, Interface, QStringLiteral("Update"));
    update << m_appUri << propertiesOf(m_state);
    // A bus that takes nothing leaves the state unsent, to be tried again at the next change.
    if (bus.send(update))
        m_sent = m_state;
}

} // namespace tarrowby
