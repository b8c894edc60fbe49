// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tarrowby {

enum class CommandMode {
    Window,    // no option that prints: the window starts
    Help,      // --help
    Version,   // --version
    Print,     // --print: the countdown, as the window title
    Signature, // --signature: the line the signature file holds
    Usage,     // the command line is wrong; `error` says how
};

// What the command line asks for.
struct CommandLineRequest
{
    CommandMode mode = CommandMode::Window;
    bool watch = false;
    // The event's settings section: --name, or the name the program was started by.
    QString settingsSection;
    // The name the program was started by, for its messages ("holiday: ...").
    QString programName;
    // Qt's own window options, for the window; the printing modes ignore them.
    QStringList windowOptions;
    // One line, without the program's name, when mode is Usage.
    QString error;
};

// Reads the whole command line, the program's name first. Unknown options, a missing value, a
// stray argument, --watch alone and --print with --signature make a Usage request.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The text --help prints, for the program started as `programName`.
QString HelpText(const QString& programName);

// The line --version prints.
QString VersionText();

} // namespace tarrowby
