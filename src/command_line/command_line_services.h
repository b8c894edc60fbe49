// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "line_output.h"
#include "settings/settings_location.h"

#include <QLocale>

#include <functional>

namespace tarrowby {

// The exit statuses of the command line.
namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Failure = 1; // no event for the name, or the output cannot be written
inline constexpr int Usage = 2;
} // namespace ExitStatus

// What the printing modes work with: the program passes the real clock, the user's settings and
// the standard streams; tests pass a fixed clock, a temporary folder and buffers.
struct CommandLineServices
{
    const Clock& clock;
    SettingsLocation settingsLocation;
    LineOutput& out;
    LineOutput& err;
    QLocale locale = QLocale::system();
    // Called before an error message is put together, so that it speaks the user's language;
    // the printing modes load no translation unless they have something to complain of.
    std::function<void()> loadMessageLanguage = [] {};
};

} // namespace tarrowby
