// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "tray_badge.h"

#include "badged_icon_engine.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace tarrowby {

namespace {

const QColor PlateColour(0xc6, 0x28, 0x28);
const QColor RimColour(255, 255, 255, 230);
const QColor DigitColour(Qt::white);

// The largest bold font whose digits fit the plate's inside, `height` high and `width` wide.
QFont digitFont(const QString& text, qreal height, qreal width)
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    for (int pixels = int(std::ceil(height * 1.5)); pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.height() <= height && ink.width() <= width)
            break;
    }
    return font;
}

// The plate `plateHeight` high in the lower right corner of a square `size` wide, growing to
// the left for more digits; the rim keeps it apart from whatever lies under it.
void paintBadge(QPainter& painter, const QString& text, int size, qreal plateHeight)
{
    const QFont font = digitFont(text, std::round(plateHeight * 0.72), size - 4);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const qreal plateWidth = qMin<qreal>(size, qMax(plateHeight, ink.width() + plateHeight / 2));
    const QRectF plate(size - plateWidth + 0.5, size - plateHeight + 0.5, plateWidth - 1,
                       plateHeight - 1);
    painter.setPen(QPen(RimColour, 1));
    painter.setBrush(PlateColour);
    painter.drawRoundedRect(plate, plate.height() / 2, plate.height() / 2);

    painter.setFont(font);
    painter.setPen(DigitColour);
    const QPointF origin(plate.center().x() - ink.left() - ink.width() / 2,
                         plate.center().y() - ink.top() - ink.height() / 2);
    painter.drawText(origin, text);
}

QImage transparentSquare(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace

QString TrayBadgeText(qint64 count)
{
    if (count < 1000)
        return QString::number(count);
    if (count < 10000)
        return QString::number(count / 1000) + QLatin1Char('k');
    return QStringLiteral("9k+");
}

QIcon BadgedTrayIcon(const QIcon& plain, const CountBadge& badge)
{
    if (!badge.visible)
        return plain;
    return QIcon(new BadgedIconEngine(plain, TrayBadgeText(badge.count)));
}

QList<int> TrayIconSizes()
{
    return {16, 22, 24, 32, 48, 64};
}

QImage BadgedImage(const QIcon& plain, const QString& text, int side)
{
    QImage image = transparentSquare(side);
    QPainter painter(&image);
    prepare(painter);
    plain.paint(&painter, QRect(0, 0, side, side));
    // Two thirds of the icon high, so that the digits stay legible at 16 pixels while the icon
    // stays in view above them.
    paintBadge(painter, text, side, std::ceil(side * 0.65));
    painter.end();
    return image;
}

QImage BadgeOverlay(const CountBadge& badge, int size)
{
    if (!badge.visible || size <= 0)
        return {};
    QImage image = transparentSquare(size);
    QPainter painter(&image);
    prepare(painter);
    // The task bar draws the overlay over the corner of the program's icon itself, which the
    // overlay leaves alone but for the plate: as high as the overlay, for the largest digits.
    paintBadge(painter, TrayBadgeText(badge.count), size, size);
    painter.end();
    return image;
}

} // namespace tarrowby
