// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_companion.h"

#include "running_program.h"
#include "settings/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <string>

#include <windows.h>

namespace tarrowby {

int StartGraphicalProgram(const std::function<void()>& loadMessageLanguage)
{
    const QString companion = ProgramArguments(0, nullptr).value(0);
    const QFileInfo info(companion);
    const QString program =
        info.absoluteDir().filePath(info.completeBaseName() + QLatin1String(".exe"));
    const std::wstring programName = QDir::toNativeSeparators(program).toStdWString();
    // The command line as it came: the program reads its arguments from it in the same way.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(programName.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started)) {
        const QString reason = qt_error_string(int(GetLastError()));
        if (loadMessageLanguage)
            loadMessageLanguage();
        const QString message =
            QCoreApplication::translate("tarrowby::CommandLine", "%1: cannot start the window. %2")
                .arg(SettingsSectionFor(companion),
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
