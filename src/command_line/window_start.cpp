// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "window_start.h"

#include "exit_status.h"
#include "settings/settings_location.h"
#include "system/running_program.h"
#include "window_launcher.h"

#ifdef Q_OS_WIN
#include "system/console_companion.h"

#include <QCoreApplication>
#endif

namespace tarrowby {

namespace {

// What a launcher on Wayland gives the program it starts, for its window to come forward. GLib
// before 2.76 (Debian 12) sets the startup notification's id alone, which GNOME Shell takes as
// the same token, as GTK does.
QString LauncherActivationToken()
{
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

// One event is one settings file, however it is reached.
QString settingsFileOf(const CommandLineRequest& request)
{
    return NativeSettingsLocation()(request.settingsSection)->fileName();
}

} // namespace

std::optional<int> EndOfStart(SingleInstanceGuard::Outcome outcome,
                              const SingleInstanceGuard& guard, const QString& settingsSection,
                              UserMessages& messages)
{
    switch (outcome) {
    case SingleInstanceGuard::Outcome::First:
    case SingleInstanceGuard::Outcome::Unguarded:
        return std::nullopt;
    case SingleInstanceGuard::Outcome::HandedOver:
    case SingleInstanceGuard::Outcome::NoAnswer:
        break;
    }
    messages.tell([&] { return guard.outcomeLine(outcome, settingsSection); });
    return outcome == SingleInstanceGuard::Outcome::HandedOver ? ExitStatus::Success
                                                               : ExitStatus::Failure;
}

int RunWindow(const CommandLineRequest& request, const QString& startedAs,
              const QByteArray& argumentZero, UserMessages& messages)
{
    // The guard holds the event until the window ends.
    SingleInstanceGuard guard(settingsFileOf(request));
    guard.setActivationToken(LauncherActivationToken());
    const auto outcome = guard.claim();
    if (const auto status = EndOfStart(outcome, guard, request.settingsSection, messages))
        return *status;
    WindowLauncher::Guard handed;
    if (outcome == SingleInstanceGuard::Outcome::Unguarded)
        handed.unguardedLockFile = guard.lockPath();
    else
        handed.requestFolder = guard.mailboxPath();
    const WindowLauncher launcher(RunningExecutableFolder(startedAs), messages);
    return launcher.run(argumentZero, request, handed);
}

#ifdef Q_OS_WIN
int StartWindowFromConsole(const CommandLineRequest& request, const QString& companionFile,
                           UserMessages& messages)
{
    {
        SingleInstanceGuard guard(settingsFileOf(request));
        const auto outcome = guard.claim();
        if (const auto status = EndOfStart(outcome, guard, request.settingsSection, messages))
            return *status;
        // Let go again at once: the windowed program claims the event for itself.
    }
    if (const auto failure = StartGraphicalProgram(companionFile)) {
        messages.tell([&] {
            return QCoreApplication::translate("tarrowby::CommandLine",
                                               "%1: cannot start the window. %2")
                .arg(request.programName, *failure);
        });
        return ExitStatus::Failure;
    }
    return ExitStatus::Success;
}
#endif

} // namespace tarrowby
