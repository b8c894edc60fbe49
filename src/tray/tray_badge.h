// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace tarrowby {

// What a badge of a few pixels can hold: the count itself up to 999 (a year to go reads exactly),
// then whole thousands, never more than there are ("1k" for 1,999), and "9k+" beyond.
QString TrayBadgeText(qint64 count);

// `plain` with the count drawn over its lower right corner, at each size a tray asks for and for
// its screen's device pixel ratio: white bold digits on a red rounded plate with a light rim,
// which stands out on light and dark panels alike. A hidden badge gives `plain` itself.
QIcon BadgedTrayIcon(const QIcon& plain, const CountBadge& badge);

// The sizes panels draw tray icons at, before their screen's scale: 16 to 24 pixels, and more on
// large panels.
QList<int> TrayIconSizes();

// `plain` with `text` on the badge, drawn `side` pixels square.
QImage BadgedImage(const QIcon& plain, const QString& text, int side);

// The same plate and digits alone, as high as the square of `size` pixels, on transparency: the
// overlay that the Windows task bar puts over the corner of the program's button. A hidden
// badge gives a null image.
QImage BadgeOverlay(const CountBadge& badge, int size);

} // namespace tarrowby
