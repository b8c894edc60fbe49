// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "multi_line_box.h"

#include <QTextDocument>

namespace tarrowby {

namespace {

// Narrow on purpose: the rows of labels and buttons set the window's width.
constexpr int HintWidthInCharacters = 12;

} // namespace

MultiLineBox::MultiLineBox(int visibleLines, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_visibleLines(visibleLines)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}

QSize MultiLineBox::sizeHint() const
{
    const QMarginsF margins(contentsMargins());
    const qreal documentMargin = document()->documentMargin();
    const qreal height = m_visibleLines * fontMetrics().lineSpacing() + 2 * documentMargin +
                         margins.top() + margins.bottom();
    return QSize(HintWidthInCharacters * fontMetrics().averageCharWidth(), qCeil(height));
}

QSize MultiLineBox::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace tarrowby
