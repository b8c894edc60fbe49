// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_companion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <string>

#include <windows.h>

namespace tarrowby {

int StartGraphicalProgram(const QString& companionFile, const QString& programName,
                          const std::function<void()>& loadMessageLanguage)
{
    const QFileInfo info(companionFile);
    const QString program =
        info.absoluteDir().filePath(info.completeBaseName() + QLatin1String(".exe"));
    const std::wstring programFile = QDir::toNativeSeparators(program).toStdWString();
    // The command line as it came: the program reads its arguments from it in the same way.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(programFile.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started)) {
        const QString reason = qt_error_string(int(GetLastError()));
        if (loadMessageLanguage)
            loadMessageLanguage();
        const QString message =
            QCoreApplication::translate("tarrowby::CommandLine", "%1: cannot start the window. %2")
                .arg(programName,
                     QStringLiteral("%1 (%2)").arg(reason, QDir::toNativeSeparators(program))) +
            u'\n';
        std::fputs(message.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // The user has just asked for the window: let it come to the front, which Windows grants only
    // to a program started by the one in front.
    AllowSetForegroundWindow(started.dwProcessId);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

} // namespace tarrowby
