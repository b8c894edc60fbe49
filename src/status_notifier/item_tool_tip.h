// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "icon_pixmap.h"

#include <QString>

namespace tarrowby {

// A tray item's tool tip as the StatusNotifierItem protocol carries it, "(sa(iiay)ss)": an
// icon by name or in pictures, a title and a description.
struct ItemToolTip
{
    QString iconName;
    QList<IconPixmap> iconPixmaps;
    QString title;
    QString description;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip);

} // namespace tarrowby

Q_DECLARE_METATYPE(tarrowby::ItemToolTip)
