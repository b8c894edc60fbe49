// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "menu_records.h"
#include "tray_item/tray_item.h"

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tarrowby {

// A flat menu of a few entries in the com.canonical.dbusmenu protocol, which trays on the
// session bus read to show a StatusNotifierItem's menu: the root is 0, the entries 1, 2, ... in
// order. Picking an entry runs its action after the tray has its answer.
class DBusMenu : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenu(QObject* parent = nullptr);

    // A new set of entries, which trays fetch again.
    void setEntries(QList<TrayMenuEntry> entries);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                tarrowby::MenuLayoutItem& layout);
    Q_SCRIPTABLE QList<tarrowby::MenuItemProperties>
    GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<tarrowby::MenuEvent>& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

private:
    bool knows(int id) const { return id >= 0 && id <= m_entries.size(); }
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    // Runs the entry's action for a click; false for an id the menu does not have.
    bool handle(int id, const QString& eventId);
    void refuse(const QString& message);

    QList<TrayMenuEntry> m_entries;
    uint m_revision = 1;
};

} // namespace tarrowby
