// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace tarrowby {

// Windows only. The program, tarrowby.exe, is of the graphical subsystem: started from the Start
// menu or at sign-in it opens no console window. Beside it lies its console companion,
// tarrowby.com, the same program built for the console subsystem. For a plain `tarrowby` cmd.exe
// and PowerShell run the companion (.COM comes before .EXE in PATHEXT), so they wait for it,
// pass it their console, see its exit status and deliver Ctrl+C to it, as for any console
// program.
//
// The companion prints for itself, but leaves the window to the graphical program: the shell
// then returns at once, as it does for any windowed program, and closing the console does not
// take the countdown with it. Starts the program beside the companion (`companionFile`, the
// running program's own path) with the same command line; returns nullopt once it has started,
// else why it could not, with the program's path.
std::optional<QString> StartGraphicalProgram(const QString& companionFile);

} // namespace tarrowby
