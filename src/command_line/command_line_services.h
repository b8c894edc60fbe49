// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "exit_status.h"
#include "settings/settings_location.h"
#include "system/line_output.h"
#include "system/user_messages.h"

#include <QLocale>

namespace tarrowby {

// What the printing modes work with: the program passes the real clock, the user's settings and
// the standard streams; tests pass a fixed clock, a temporary folder and buffers. The printing
// modes load no translation unless they have something to complain of.
struct CommandLineServices
{
    const Clock& clock;
    SettingsLocation settingsLocation;
    LineOutput& out;
    UserMessages& messages;
    QLocale locale = QLocale::system();
};

} // namespace tarrowby
