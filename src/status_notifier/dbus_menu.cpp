// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "dbus_menu.h"

#include <QDBusError>
#include <QGuiApplication>
#include <QTimer>

namespace tarrowby {

DBusMenu::DBusMenu(QObject* parent)
    : QObject(parent)
{}

void DBusMenu::setEntries(QList<TrayMenuEntry> entries)
{
    m_entries = std::move(entries);
    // The revision is raised before the signal, so a tray that fetches the layout when it hears
    // the signal gets the new number. Parent 0 tells it the whole menu changed.
    emit LayoutUpdated(++m_revision, 0);
}

QString DBusMenu::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         MenuLayoutItem& layout)
{
    // For an unknown parent the caller gets an error reply, and `layout` is left as it was.
    if (!knows(parentId)) {
        refuse(QStringLiteral("No menu entry %1").arg(parentId));
        return m_revision;
    }
    layout = {parentId, propertiesOf(parentId, propertyNames), {}};
    // Only the root has children. Depth 0 gives the root alone, and any other depth also lists
    // every entry. Asking for an entry gives that entry with no children.
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; id <= m_entries.size(); ++id)
            layout.children.append({id, propertiesOf(id, propertyNames), {}});
    }
    return m_revision;
}

QList<MenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& ids,
                                                       const QStringList& propertyNames)
{
    QList<MenuItemProperties> found;
    for (const int id : ids) {
        if (knows(id))
            found.append({id, propertiesOf(id, propertyNames)});
    }
    return found;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    // An unknown id and an unknown name are refused alike. Asking for "label" of id 0 is refused,
    // for example, since the root has only children-display. An empty string still goes back for a
    // caller that is not on the bus.
    const QVariant value = knows(id) ? propertiesOf(id, {name}).value(name) : QVariant();
    if (!value.isValid())
        refuse(QStringLiteral("No property %1 of menu entry %2").arg(name).arg(id));
    return QDBusVariant(value.isValid() ? value : QVariant(QString()));
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (!handle(id, eventId))
        refuse(QStringLiteral("No menu entry %1").arg(id));
}

QList<int> DBusMenu::EventGroup(const QList<MenuEvent>& events)
{
    QList<int> unknown;
    // An unknown id does not stop the events after it; the ids that were not handled are returned.
    for (const MenuEvent& event : events) {
        if (!handle(event.id, event.eventId))
            unknown.append(event.id);
    }
    return unknown;
}

bool DBusMenu::AboutToShow(int)
{
    // The entries never change while the menu is open.
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    // Only unknown ids are reported. No entry ever needs fetching again, so the list of ids to
    // update is always empty.
    for (const int id : ids) {
        if (!knows(id))
            idErrors.append(id);
    }
    return {};
}

QVariantMap DBusMenu::propertiesOf(int id, const QStringList& names) const
{
    QVariantMap properties;
    // Callers first check the id with knows(). Entry n is m_entries[n - 1].
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else {
        // An underscore marks the access key in this protocol: the words show as they are. A
        // screen reader is given them as they are, too, where the tray reads the entry's name.
        const QString& text = m_entries.at(id - 1).text;
        // For example "Show_window" becomes "Show__window", which the tray shows with one plain
        // underscore.
        properties.insert(QStringLiteral("label"),
                          QString(text).replace(u'_', QStringLiteral("__")));
        properties.insert(QStringLiteral("accessible-desc"), text);
        properties.insert(QStringLiteral("enabled"), true);
        properties.insert(QStringLiteral("visible"), true);
        properties.insert(QStringLiteral("type"), QStringLiteral("standard"));
    }
    // No names means all properties; a name the entry does not have is skipped without an error.
    if (names.isEmpty())
        return properties;
    QVariantMap asked;
    for (const QString& name : names) {
        if (properties.contains(name))
            asked.insert(name, properties.value(name));
    }
    return asked;
}

bool DBusMenu::handle(int id, const QString& eventId)
{
    if (!knows(id))
        return false;
    // A click on the root, or an event other than "clicked", is accepted and does nothing.
    if (id > 0 && eventId == QLatin1String("clicked")) {
        // After the answer has gone: the action may end the program.
        if (const auto action = m_entries.at(id - 1).action)
            QTimer::singleShot(0, this, action);
    }
    return true;
}

void DBusMenu::refuse(const QString& message)
{
    // Outside a D-Bus call nothing is sent, so a caller on this side sees only the return value.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

} // namespace tarrowby
