// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tarrowby {

// Shows the About dialog modally over `parent`, with the platform's own System Information lookup.
void ShowAboutDialog(QWidget* parent);

} // namespace tarrowby
