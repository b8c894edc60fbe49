// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_descriptor_output.h"
#include "standard_streams.h"

#include <csignal>
#include <unistd.h>

namespace tarrowby {

StandardStreams::StandardStreams(ParentConsole)
    : m_out(std::make_unique<FileDescriptorOutput>(STDOUT_FILENO))
    , m_err(std::make_unique<FileDescriptorOutput>(STDERR_FILENO))
{
    static_assert(OutputDescriptor == STDOUT_FILENO);
    // A reader that goes away shows up as a failed write, which ends the program quietly.
    std::signal(SIGPIPE, SIG_IGN);
}

StandardStreams::~StandardStreams() = default;

} // namespace tarrowby
