// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/message_boxes.h"

#include <QList>

namespace tarrowby {

// Answers message boxes with preset buttons, in order, and remembers what was asked.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    void setNextAnswer(QMessageBox::StandardButton answer) { m_answers.append(answer); }
    const QList<Shown>& shown() const { return m_shown; }

    QMessageBox::StandardButton show(QWidget*, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons) override
    {
        m_shown.append({title, text, buttons});
        // With no answer preset, behave like a user who closes the box.
        return m_answers.isEmpty() ? QMessageBox::Cancel : m_answers.takeFirst();
    }

private:
    QList<QMessageBox::StandardButton> m_answers;
    QList<Shown> m_shown;
};

} // namespace tarrowby
