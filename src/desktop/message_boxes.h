// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

namespace tarrowby {

// The program's message boxes, behind a seam so that tests answer them with preset buttons.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Shows a modal message box with no icon and returns the button pressed. Closing the box, or
    // Esc, answers with its escape button (Cancel or No where offered).
    virtual QMessageBox::StandardButton show(QWidget* parent, const QString& title,
                                             const QString& text,
                                             QMessageBox::StandardButtons buttons) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    QMessageBox::StandardButton show(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons) override;
};

} // namespace tarrowby
