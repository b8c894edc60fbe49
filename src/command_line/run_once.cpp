// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "run_once.h"

#include "countdown/date_functions.h"

#include <QCoreApplication>

namespace tarrowby {

int WriteOutput(const QByteArray& bytes, const QString& programName,
                const CommandLineServices& services)
{
    return OutputStatus(services.out.write(bytes), programName, services);
}

int OutputStatus(WriteResult result, const QString& programName,
                 const CommandLineServices& services)
{
    // A reader gone, as a pipe closed by the program reading it, counts as success, the same as a
    // write that went through.
    switch (result) {
    case WriteResult::Written:
    case WriteResult::ReaderGone:
        return ExitStatus::Success;
    case WriteResult::Failed:
        break;
    }
    services.messages.tell([&] {
        return QCoreApplication::translate("tarrowby::CommandLine",
                                           "%1: cannot write the output: %2")
            .arg(programName, services.out.reason());
    });
    return ExitStatus::Failure;
}

int RunOnce(const CommandLineRequest& request, const CommandLineServices& services)
{
    switch (request.mode) {
    case CommandMode::Help:
        // Help and version go to the standard output, in the local 8-bit encoding, and fail only
        // as that write fails.
        return WriteOutput(HelpText(request.programName).toLocal8Bit(), request.programName,
                           services);
    case CommandMode::Version:
        return WriteOutput(VersionText().toLocal8Bit(), request.programName, services);
    case CommandMode::Usage:
        // The message names the program twice through the repeated %1, then ends with exit status
        // 2.
        services.messages.tell([&] {
            //: The program's name, then what is wrong with its command line.
            return QCoreApplication::translate("tarrowby::CommandLine", "%1: %2 See '%1 --help'.")
                .arg(request.programName, request.error);
        });
        return ExitStatus::Usage;
    case CommandMode::Print:
    case CommandMode::Signature:
        break;
    // Mode Window has nothing for this function to do; a caller that sends it here gets the usage
    // status.
    case CommandMode::Window:
        // The window is the caller's to start; there is nothing to print.
        return ExitStatus::Usage;
    }
    const CountdownPrinter printer(services.settingsLocation, services.clock, services.locale);
    const auto line = RequestedLine(request, printer, services);
    // RequestedLine has told the complaint already, so only the status is left to give.
    if (!line)
        return ExitStatus::Failure;
    return WriteOutput(*line, request.programName, services);
}

std::optional<QByteArray> RequestedLine(const CommandLineRequest& request,
                                        const CountdownPrinter& printer,
                                        const CommandLineServices& services)
{
    // Loads and checks the state like CountdownPrinter::line(kind, section), but tells the
    // complaint when the state is not set.
    const CountdownPrinter::StoredEvent event = printer.load(request.settingsSection);
    if (event.state != SettingsStore::StoredEvent::Set) {
        services.messages.tell([&] { return printer.complaint(event, request.programName); });
        return std::nullopt;
    }
    // The clock is read once here, so the countdown and the signature line agree on the moment.
    return printer.line(LineKind(request), event.record, Now(services.clock));
}

CountdownPrinter::Line LineKind(const CommandLineRequest& request)
{
    // Any mode other than Print gives the signature line; RunOnce calls it only for Print and
    // Signature.
    return request.mode == CommandMode::Print ? CountdownPrinter::Line::Countdown
                                              : CountdownPrinter::Line::Signature;
}

} // namespace tarrowby
