// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "badged_icon_engine.h"

#include "tray_badge.h"

#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>

#include <algorithm>

namespace tarrowby {

namespace {

// Until Qt 6.8, QIcon hands scaledPixmap() the size in device pixels, already multiplied by the
// ratio; from 6.8 on, in the window's own units. The Qt the program runs on decides.
bool scaledSizeIsInDevicePixels()
{
    static const bool devicePixels = QLibraryInfo::version() < QVersionNumber(6, 8);
    return devicePixels;
}

int squareSide(const QSize& size)
{
    return std::max(0, std::min(size.width(), size.height()));
}

} // namespace

BadgedIconEngine::BadgedIconEngine(QIcon plain, QString text)
    : m_plain(std::move(plain))
    , m_text(std::move(text))
{}

void BadgedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    // At the pixels the rectangle covers on the painter's device: a tray's window on a scaled
    // screen, or an image drawn for one.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, drawn(qRound(squareSide(rect.size()) * ratio)));
}

QPixmap BadgedIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    return drawn(squareSide(size));
}

QPixmap BadgedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale)
{
    if (scale <= 0)
        scale = 1;
    const int side =
        scaledSizeIsInDevicePixels() ? squareSide(size) : qRound(squareSide(size) * scale);
    QPixmap picture = drawn(side);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QSize BadgedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = squareSide(size);
    return {side, side};
}

QList<QSize> BadgedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : TrayIconSizes())
        sizes.append(QSize(side, side));
    return sizes;
}

QString BadgedIconEngine::key() const
{
    return QStringLiteral("tarrowby-badged");
}

QIconEngine* BadgedIconEngine::clone() const
{
    return new BadgedIconEngine(*this);
}

QPixmap BadgedIconEngine::drawn(int side)
{
    if (side <= 0)
        return {};
    auto found = m_drawn.constFind(side);
    if (found == m_drawn.cend())
        found = m_drawn.insert(side, QPixmap::fromImage(BadgedImage(m_plain, m_text, side)));
    return *found;
}

} // namespace tarrowby
