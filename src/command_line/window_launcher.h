// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line_request.h"
#include "system/user_messages.h"

#include <QStringList>

namespace tarrowby {

// The window lives in a module of its own, loaded only when the window is wanted, so that the
// printing modes start on Qt Core alone and never load the graphical libraries.
class WindowLauncher
{
public:
    // `executableFolder` is the folder of the running program, links followed. A failure is
    // told through `messages`.
    WindowLauncher(QString executableFolder, UserMessages& messages);

    // Where the module is looked for, in order: beside the program as installed (the private
    // library folder), beside the program itself (the build tree), and in the installed
    // library folder (for a copy of the program under another name elsewhere; not on Windows,
    // where the program and the module always share their folder).
    QStringList candidates() const;

    // What the window is told of the one-copy guard: the folder where later starts of the event
    // ask it to come forward, or the lock file that could not be made, when the start could not
    // check for another running copy (the window says so, in the user's language).
    struct Guard
    {
        QString requestFolder;
        QString unguardedLockFile;
    };

    // Loads the module and runs the window; returns its exit status, or ExitStatus::Failure
    // after a line on the error stream when the module cannot be loaded. `programName` is
    // argv[0].
    int run(const QByteArray& programName, const CommandLineRequest& request,
            const Guard& guard) const;

private:
    QString m_folder;
    UserMessages& m_messages;
};

} // namespace tarrowby
