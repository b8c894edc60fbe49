// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_label.h"

#include <QEvent>
#include <QtMath>

namespace tarrowby {

namespace {

constexpr int Lines = 2;

// The first of the two lines of the longest countdown (years 100 to 9999 are some 3.6 million
// days apart); the second, "59 Seconds To Go!", is shorter.
QString longestLine()
{
    return QStringLiteral("8888888 Days 88 Hours 88 Minutes");
}

} // namespace

CountdownLabel::CountdownLabel(QWidget* parent)
    : QLabel(parent)
{
    // The countdown is in English whatever the language, and stays left to right in a mirrored
    // window too, where "To Go!" would otherwise lose its "!" to the far end.
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize CountdownLabel::sizeHint() const
{
    if (m_sizeHint.isValid())
        return m_sizeHint;
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    // Lines are laid out at fractional heights, which add up to a little more than whole ones.
    const int height = qCeil(Lines * metrics.lineSpacing()) + Lines;
    const int width = qCeil(metrics.horizontalAdvance(longestLine()) + metrics.averageCharWidth());
    m_sizeHint =
        QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
    return m_sizeHint;
}

QSize CountdownLabel::minimumSizeHint() const
{
    return sizeHint();
}

int CountdownLabel::heightForWidth(int) const
{
    return sizeHint().height();
}

void CountdownLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        m_sizeHint = QSize();
    QLabel::changeEvent(event);
}

} // namespace tarrowby
