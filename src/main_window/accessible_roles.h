// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tarrowby {

// Gives screen readers the roles that Qt cannot tell from the widgets' classes alone: the main
// window is a window (Qt takes any other plain widget for a bare client area, which screen
// readers do not know as the window, nor read its title, the countdown), and its status line is
// a notification, which a screen reader announces once as it appears, unlike a label that
// changes. Safe to call more than once; before the first window is shown.
void InstallAccessibleRoles();

} // namespace tarrowby
