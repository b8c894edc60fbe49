// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

class QDBusArgument;
class QIcon;

namespace tarrowby {

// One picture of a tray item's icon as the StatusNotifierItem protocol carries it, "(iiay)":
// width, height and ARGB32 pixels in network byte order, row by row.
struct IconPixmap
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    // `icon` at each pixel size a panel draws tray icons at, at any scale, as far as it has
    // pictures for them.
    static QList<IconPixmap> listFor(const QIcon& icon);
};

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap);

} // namespace tarrowby

Q_DECLARE_METATYPE(tarrowby::IconPixmap)
