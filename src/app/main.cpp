// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/closed_pipe_notice.h"
#include "command_line/command_line_request.h"
#include "command_line/countdown_watch.h"
#include "command_line/message_language.h"
#include "command_line/run_once.h"
#include "command_line/running_program.h"
#include "command_line/standard_streams.h"
#include "command_line/termination_signals.h"
#include "command_line/window_launcher.h"
#include "countdown/system_clock.h"
#include "settings/settings_location.h"
#include "single_instance/single_instance_guard.h"

#ifdef TARROWBY_CONSOLE_COMPANION
#include "command_line/console_companion.h"
#endif

#include <QCoreApplication>
#include <QStringList>

namespace {

using namespace tarrowby;

// The printing modes run on Qt Core alone: no display, no graphical library loaded.
int runPrinting(int& argc, char* argv[], const CommandLineRequest& request,
                MessageLanguage& language)
{
    SystemClock clock;
    StandardStreams streams;
    const CommandLineServices services{
        .clock = clock,
        .settingsLocation = NativeSettingsLocation(),
        .out = streams.out(),
        .err = streams.err(),
        .loadMessageLanguage = [&language] { language.load(); },
    };
    if (!request.watch || request.mode == CommandMode::Usage)
        return RunOnce(request, services);

    QCoreApplication app(argc, argv);
    TerminationSignals termination([] { QCoreApplication::exit(ExitStatus::Success); });
    ClosedPipeNotice readerGone(StandardStreams::OutputDescriptor,
                                [] { QCoreApplication::exit(ExitStatus::Success); });
    CountdownWatch watch(request, services, [](int status) { QCoreApplication::exit(status); });
    if (const int status = watch.start(); status >= 0)
        return status;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = ProgramArguments(argc, argv);
    CommandLineRequest request = ParseCommandLine(arguments);
    // Help and complaints about the command line speak the user's language; the countdown itself
    // needs no translation.
    MessageLanguage language(argc, argv);
    if (request.mode == CommandMode::Help || request.mode == CommandMode::Usage) {
        language.load();
        request = ParseCommandLine(arguments);
    }
    if (request.mode != CommandMode::Window)
        return runPrinting(argc, argv, request, language);
#ifdef TARROWBY_CONSOLE_COMPANION
    return StartGraphicalProgram(arguments.value(0), request.programName,
                                 [&language] { language.load(); });
#else
    // One copy per event: a later start hands over to the running copy and ends here, before
    // any graphical library is loaded or the display is opened. The guard holds the event
    // until the window ends.
    SingleInstanceGuard guard(NativeSettingsLocation()(request.section)->fileName());
    if (const auto status =
            guard.claimOrHandOver(request.section, [&language] { language.load(); }))
        return *status;

    const QString started = arguments.isEmpty() ? QString() : arguments.first();
    const WindowLauncher launcher(RunningExecutableFolder(started),
                                  [&language] { language.load(); });
    return launcher.run(argc > 0 ? QByteArray(argv[0]) : QByteArray("tarrowby"), request,
                        guard.mailboxPath());
#endif
}
