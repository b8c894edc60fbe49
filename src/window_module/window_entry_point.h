// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tarrowby {

// The one function the window module exports, by this name: it runs the window's event loop and
// returns the exit status. argc and argv are Qt's, the name the program was started by followed
// by Qt's own window options, and must outlive the call.
inline constexpr char WindowEntryPointName[] = "tarrowby_run_window";

extern "C" {

// What the program hands the window: texts in UTF-8, valid for the whole call.
struct WindowStart
{
    // The event's settings section.
    const char* settingsSection;
    // The folder where later starts of the event leave their requests to bring the window
    // forward; the program has claimed the event before it loads the module. Empty: none.
    const char* requestFolder;
    // The lock file the program could not make, when it could not check for another running
    // copy of the event: the window tells the user, in their language. Empty otherwise.
    const char* unguardedLockFile;
};

using WindowEntryPoint = int (*)(int* argc, char** argv, const WindowStart* start);
}

} // namespace tarrowby
