// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tarrowby {

// The program's exit statuses, which scripts, status bars and the console companion read.
namespace ExitStatus {
inline constexpr int Success = 0;
// No event for the name, the output cannot be written, the window cannot start, or the copy
// that counts the event does not answer.
inline constexpr int Failure = 1;
inline constexpr int Usage = 2;
} // namespace ExitStatus

} // namespace tarrowby
