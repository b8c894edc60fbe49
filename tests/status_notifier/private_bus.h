// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarrowby {

// A session bus of a test's own, from dbus-daemon, with no service files: nothing is on it
// that the test did not put there. It ends with the object.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the bus did not start; then why not.
    QString address() const { return m_address; }
    QString failure() const { return m_failure; }

    // A connection of its own to the bus, under `name`; closed with the bus.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_failure;
    QStringList m_connections;
};

} // namespace tarrowby
