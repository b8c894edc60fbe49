// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "icon_pixmap.h"

#include <QDBusArgument>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include <array>

namespace tarrowby {

namespace {

// The pixels a tray draws its items at: 16, 22 and 24 at a scale of 1 and at 125 %, 150 % and
// 200 %, and large panels' 32, 48 and 64. A tray scales the nearest picture to the size it wants,
// which blurs a badge's digits, so each of these is drawn for its own size.
constexpr std::array<int, 13> PanelPixels = {16, 20, 22, 24, 28, 30, 32, 33, 36, 40, 44, 48, 64};

} // namespace

QList<IconPixmap> IconPixmap::listFor(const QIcon& icon)
{
    QList<IconPixmap> pixmaps;
    QList<QSize> taken;
    for (const int size : PanelPixels) {
        // In pixels, whatever the scale of the screen the program's window is on, which the tray
        // knows nothing of. An icon without a picture that large gives its largest, which is
        // listed once.
        const QImage image =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || taken.contains(image.size()))
            continue;
        taken.append(image.size());
        IconPixmap pixmap{image.width(), image.height(), {}};
        pixmap.pixels.resize(qsizetype(image.width()) * image.height() * 4);
        auto* out = reinterpret_cast<quint32*>(pixmap.pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

} // namespace tarrowby
