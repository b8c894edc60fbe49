// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace tarrowby {

// Restores, raises and activates `window`, as a click on its task bar button would.
// `activationToken` is the desktop's leave for the click or start that asks to bring the window
// forward (Wayland's xdg-activation, given by the tray or by the launcher of a later start); it
// may be empty, and counts only on Wayland.
//
// Wayland tells a program nothing of its window being minimised, and has no request to undo it:
// Qt takes a minimised window for a normal one, and showing it normal does nothing. Activated
// with a token the compositor brings the window back itself; without one the window is mapped
// afresh, which shows it in the normal state.
void BringForward(QWidget& window, const QString& activationToken);

} // namespace tarrowby
