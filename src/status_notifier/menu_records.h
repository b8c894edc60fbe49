// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

class QDBusArgument;

namespace tarrowby {

// The records of the com.canonical.dbusmenu protocol, as they travel on the bus.

// An entry and the entries under it, "(ia{sv}av)": each child in a variant of its own.
struct MenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<MenuLayoutItem> children;
};

// An entry's properties, "(ia{sv})".
struct MenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};

// One of a group of events, "(isvu)": the entry, what happened, its data and when.
struct MenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event);

// Makes the records known to Qt D-Bus; before the menu is put on the bus.
void RegisterMenuRecords();

} // namespace tarrowby

Q_DECLARE_METATYPE(tarrowby::MenuLayoutItem)
Q_DECLARE_METATYPE(tarrowby::MenuItemProperties)
Q_DECLARE_METATYPE(tarrowby::MenuEvent)
