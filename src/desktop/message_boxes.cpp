// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "message_boxes.h"

namespace tarrowby {

QMessageBox::StandardButton QtMessageBoxes::show(QWidget* parent, const QString& title,
                                                 const QString& text,
                                                 QMessageBox::StandardButtons buttons)
{
    // The box is built without an icon, whatever the text says, and `parent` may be null.
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    // exec() blocks in its own event loop until the box is answered; its int result is the pressed
    // StandardButton.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace tarrowby
