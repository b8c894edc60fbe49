// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <utility>

namespace tarrowby {

// The tray icon with the days' badge, drawn at the very number of pixels each tray asks for: its
// size times the screen's device pixel ratio (1.25, 1.5, 2...), so that neither the digits nor
// the icon under them are ever a smaller picture scaled up. Each size is drawn once, the first
// time it is asked for; a new count is a new icon.
class BadgedIconEngine final : public QIconEngine
{
public:
    BadgedIconEngine(QIcon plain, QString text);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return false; }
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // The square `side` pixels wide, drawn now or taken from what was drawn before.
    QPixmap drawn(int side);

    const QIcon m_plain;
    const QString m_text;
    QMap<int, QPixmap> m_drawn;
};

} // namespace tarrowby
