// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tarrowby {

// The one function the window module exports, by this name: it runs the window's event loop
// for the event `section` (UTF-8) and returns the exit status. argc and argv are Qt's, the name
// the program was started by followed by Qt's own window options, and must outlive the call.
inline constexpr char WindowEntryPointName[] = "tarrowby_run_window";

extern "C" {
using WindowEntryPoint = int (*)(int* argc, char** argv, const char* section);
}

} // namespace tarrowby
