// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line_request.h"
#include "single_instance/single_instance_guard.h"
#include "system/user_messages.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarrowby {

// The window's start, one running copy per event: a start whose event is counted down already
// hands over to the copy that counts it, which brings its window forward, and ends with a line
// that says so. The start asks before any graphical library is loaded, so that handing over
// costs little more than printing the countdown.

// Claims the request's event for this start and runs the window module; returns the exit
// status. `startedAs` is the program's path as ProgramArguments gives it, `argumentZero` the
// name Qt is to know it by.
int RunWindow(const CommandLineRequest& request, const QString& startedAs,
              const QByteArray& argumentZero, UserMessages& messages);

// The console companion's start of the window (Windows): it asks for a running copy itself, so
// that the line saying so reaches the console the command was typed in, and otherwise starts
// the windowed program beside it (`companionFile`) and returns at once.
int StartWindowFromConsole(const CommandLineRequest& request, const QString& companionFile,
                           UserMessages& messages);

// What a start that has asked `guard` for its event does next: nullopt when it is to count the
// event itself; else the exit status to end with, after the line that says why. An unguarded
// start runs, and its line is left to the window, which can tell it in the user's language.
std::optional<int> EndOfStart(SingleInstanceGuard::Outcome outcome,
                              const SingleInstanceGuard& guard, const QString& settingsSection,
                              UserMessages& messages);

} // namespace tarrowby
