// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace tarrowby {

// A StatusNotifierWatcher for tests, on a bus of the test's choosing: with or without a host,
// taking or refusing the items that register, reading each one it takes as a host does, and
// able to drop one.
class FakeWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit FakeWatcher(QDBusConnection bus, bool host = true);
    ~FakeWatcher() override;

    // Takes the watcher's name on the bus; false if it could not.
    bool start();
    // Gives the name up, as a shell that ends does.
    void stop();

    // A host comes or goes, with the watcher's signal.
    void setHost(bool host);
    // Whether registrations from now on are refused.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // Whether the watcher reads an item it takes, as a host that shows it does.
    void setReading(bool reading) { m_reading = reading; }
    // Forgets an item it took, with the watcher's signal.
    void drop(const QString& item);

    bool isHostRegistered() const { return m_host; }
    QStringList registeredItems() const { return m_items; }
    int protocolVersion() const { return 0; }

    // Every registration asked for, taken or not, as the watcher names the item.
    QStringList requests;
    // What each read of an item's title gave.
    QStringList titlesRead;
    // What items told through the standard signal of changed properties, as "Name=value", in
    // order.
    QStringList announced;

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service);
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& names);

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& item);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& item);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();

private:
    void read(const QString& service, const QString& path);

    QDBusConnection m_bus;
    bool m_host;
    bool m_refusing = false;
    bool m_reading = true;
    bool m_started = false;
    QStringList m_items;
};

} // namespace tarrowby
