// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line_request.h"

#include <QStringList>

#include <functional>

namespace tarrowby {

// The window lives in a module of its own, loaded only when the window is wanted, so that the
// printing modes start on Qt Core alone and never load the graphical libraries.
class WindowLauncher
{
public:
    // `executableFolder` is the folder of the running program, links followed.
    // `loadMessageLanguage` is called before a failure is told.
    explicit WindowLauncher(QString executableFolder,
                            std::function<void()> loadMessageLanguage = {});

    // Where the module is looked for, in order: beside the program as installed (the private
    // library folder), beside the program itself (the build tree), and in the installed
    // library folder (for a copy of the program under another name elsewhere; not on Windows,
    // where the program and the module always share their folder).
    QStringList candidates() const;

    // Loads the module and runs the window; returns its exit status, or 1 with a message on
    // the error stream when the module cannot be loaded. `programName` is argv[0];
    // `requestFolder` is where later starts ask the window to come forward.
    int run(const QByteArray& programName, const CommandLineRequest& request,
            const QString& requestFolder) const;

private:
    QString m_folder;
    std::function<void()> m_loadMessageLanguage;
};

} // namespace tarrowby
