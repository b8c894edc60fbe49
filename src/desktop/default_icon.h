// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace tarrowby {

// The program's built-in icon: the main window's icon until the user picks another, and always
// the About dialog's.
QIcon DefaultIcon();

} // namespace tarrowby
