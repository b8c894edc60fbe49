// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "item_tool_tip.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace tarrowby {

// Writes the fields in the order the "(sa(iiay)ss)" signature gives them; the pictures go through
// IconPixmap's own operator, one structure for each picture.
QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.iconPixmaps << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

// Reads in exactly the order the writer uses, so a field moved on one side only would no longer
// match the signature.
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.iconPixmaps >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

} // namespace tarrowby
