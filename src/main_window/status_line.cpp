// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "status_line.h"

#include <QAccessible>

namespace tarrowby {

namespace {

// Lets a line break after each folder separator, since a path has no spaces to break at, and
// inside any run of characters too long to fit a line of the window.
QString breakablePaths(const QString& text)
{
    constexpr QChar ZeroWidthSpace(0x200B);
    constexpr int LongestRun = 30;
    QString breakable;
    breakable.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        // Never between the halves of a surrogate pair or before a combining mark.
        if (run >= LongestRun && !c.isLowSurrogate() && !c.isMark()) {
            breakable.append(ZeroWidthSpace);
            run = 0;
        }
        breakable.append(c);
        if (c.isSpace()) {
            run = 0;
        } else if (c == u'/' || c == u'\\') {
            breakable.append(ZeroWidthSpace);
            run = 0;
        } else {
            ++run;
        }
    }
    return breakable;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // As wide as the window is anyway; its height follows from the width.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setVisible(false);
}

void StatusLine::showFailures(const QStringList& messages)
{
    QStringList shown;
    for (const QString& message : messages) {
        if (!message.isEmpty())
            shown.append(message);
    }
    if (shown == m_messages)
        return;
    const bool wasShown = !isHidden();
    m_messages = shown;
    const QString text = m_messages.join(u'\n');
    setToolTip(text);
    setText(breakablePaths(text));
    // The words as they are, before the line shows: what it shows is what is announced.
    setAccessibleName(text);
    setVisible(!m_messages.isEmpty());
    // Showing the line announces it; a line already shown announces its new messages the same way.
    if (wasShown && !m_messages.isEmpty()) {
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tarrowby
