// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/clock_wake_timer.h"
#include "command_line/command_line_request.h"
#include "command_line/countdown_watch.h"
#include "command_line/message_language.h"
#include "command_line/run_once.h"
#include "command_line/window_start.h"
#include "countdown/system_clock.h"
#include "settings/settings_location.h"
#include "settings/settings_watcher.h"
#include "system/closed_pipe_notice.h"
#include "system/running_program.h"
#include "system/standard_streams.h"
#include "system/termination_signals.h"
#include "system/user_messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using namespace tarrowby;

// The printing modes run on Qt Core alone: no display, no graphical library loaded.
int runPrinting(int& argc, char* argv[], const CommandLineRequest& request, LineOutput& out,
                UserMessages& messages)
{
    // The same clock serves the one-off run and the watch, so both read the same local time.
    SystemClock clock;
    const CommandLineServices services{
        .clock = clock,
        .settingsLocation = NativeSettingsLocation(),
        .out = out,
        .messages = messages,
    };
    // A Usage request can still carry watch = true, because ParseCommandLine sets it before
    // rejecting --watch alone. A Usage request therefore goes to RunOnce too, which prints once
    // and returns its exit status without an event loop.
    if (!request.watch || request.mode == CommandMode::Usage)
        return RunOnce(request, services);

    QCoreApplication app(argc, argv);
    // Being asked to terminate and losing the reader of standard output both end the loop with the
    // success status.
    TerminationSignals termination([] { QCoreApplication::exit(ExitStatus::Success); });
    ClosedPipeNotice readerGone(StandardStreams::OutputDescriptor,
                                [] { QCoreApplication::exit(ExitStatus::Success); });
    ClockWakeTimer timer(clock);
    CountdownWatch watch(request, services, timer,
                         [](int status) { QCoreApplication::exit(status); });
    // Watched before the first reading, so that no change falls between the two.
    SettingsWatcher settings(services.settingsLocation(request.settingsSection)->fileName());
    // The watch reads the settings again whenever the watched file changes.
    QObject::connect(&settings, &SettingsWatcher::changed, &watch,
                     &CountdownWatch::settingsChanged);
    // A status of zero or more from start ends the program at once, without entering the event
    // loop. A negative status means the watch keeps running until QCoreApplication::exit is
    // called.
    if (const int status = watch.start(); status >= 0)
        return status;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = ProgramArguments(argc, argv);
    StandardStreams streams;
    // Help and complaints speak the user's language; the countdown itself needs no translation.
    MessageLanguage language(argc, argv);
    // The translation is loaded only when asked for, so a plain run of the printing modes loads
    // none.
    UserMessages messages(streams.err(), [&language] { language.load(); });
    CommandLineRequest request = ParseCommandLine(arguments);
    // ParseCommandLine translates its error text while parsing. After the language is loaded, the
    // command line is parsed again so that help and usage messages come out in the user's
    // language.
    if (request.mode == CommandMode::Help || request.mode == CommandMode::Usage) {
        messages.loadLanguage();
        request = ParseCommandLine(arguments);
    }
    if (request.mode != CommandMode::Window)
        return runPrinting(argc, argv, request, streams.out(), messages);
#ifdef TARROWBY_CONSOLE_COMPANION
    return StartWindowFromConsole(request, arguments.value(0), messages);
#else
    // With argc zero there is no argv[0], so a fixed name takes its place.
    return RunWindow(request, arguments.value(0),
                     argc > 0 ? QByteArray(argv[0]) : QByteArray("tarrowby"), messages);
#endif
}
