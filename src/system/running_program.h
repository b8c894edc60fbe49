// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tarrowby {

// The command line as the program was given it, the name it was started by first. On Windows
// that name is the program file's full path, as the system knows it: a shell passes it as typed,
// perhaps without folder or extension, and the event's name and the window module's folder
// both come from it. The rest is read as Unicode there, not through the 8-bit code page.
QStringList ProgramArguments(int argc, char* argv[]);

// The folder of the running program, links followed, from the system where it can tell, else
// from `argumentZero`.
QString RunningExecutableFolder(const QString& argumentZero);

} // namespace tarrowby
