// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tarrowby {

// Gives screen readers the roles that Qt cannot tell from the widgets' classes alone: where Qt
// announces no change of a window's title (6.4), the main window is a window, so that a screen
// reader reads its title, the countdown, when asked (Qt takes any other plain widget for a bare
// client area); and its status line is a notification, which a screen reader announces once as it
// appears, unlike a label that changes. Safe to call more than once; before the first window is
// shown.
void InstallAccessibleRoles();

} // namespace tarrowby
