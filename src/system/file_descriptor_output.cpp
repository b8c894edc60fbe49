// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_descriptor_output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tarrowby {

FileDescriptorOutput::FileDescriptorOutput(int descriptor)
    : m_descriptor(descriptor)
{}

WriteResult FileDescriptorOutput::write(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take only part of the bytes, for example 10 of 100 on a full pipe, so data and
    // left move on by what went out until nothing remains.
    while (left > 0) {
        const auto written = ::write(m_descriptor, data, size_t(left));
        if (written < 0) {
            // A signal that interrupted the write before any byte went out is retried, not
            // reported.
            if (errno == EINTR)
                continue;
            // With SIGPIPE ignored, a closed pipe shows up as EPIPE and is told apart from other
            // failures, with no reason kept.
            if (errno == EPIPE)
                return WriteResult::ReaderGone;
            m_reason = QString::fromLocal8Bit(std::strerror(errno));
            return WriteResult::Failed;
        }
        data += written;
        left -= written;
    }
    return WriteResult::Written;
}

} // namespace tarrowby
