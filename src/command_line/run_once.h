// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line_request.h"
#include "command_line_services.h"
#include "countdown_printer.h"

#include <optional>

namespace tarrowby {

// Answers a request that needs no window and no event loop (help, version, a wrong command
// line, or --print or --signature without --watch) and returns the exit status.
int RunOnce(const CommandLineRequest& request, const CommandLineServices& services);

// Writes one line of output. A reader that has gone is no fault: the result is success, quietly.
// Any other failure is told on the error stream.
int WriteOutput(const QByteArray& bytes, const QString& programName,
                const CommandLineServices& services);

// The exit status for the result of a write to the output, as WriteOutput tells it.
int OutputStatus(WriteResult result, const QString& programName,
                 const CommandLineServices& services);

// The line --print or --signature asks for at this moment, or nullopt with the message for a
// name that holds no event to count down to written to the error stream.
std::optional<QByteArray> RequestedLine(const CommandLineRequest& request,
                                        const CountdownPrinter& printer,
                                        const CommandLineServices& services);

// Which line the request prints: the countdown (--print) or the signature's (--signature).
CountdownPrinter::Line LineKind(const CommandLineRequest& request);

} // namespace tarrowby
