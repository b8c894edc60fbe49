// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "line_output.h"

namespace tarrowby {

// Writes straight to a file descriptor, with no buffer in between: every line is out (flushed)
// when write() returns. SIGPIPE must be ignored for a closed pipe to come back as ReaderGone.
class FileDescriptorOutput final : public LineOutput
{
public:
    explicit FileDescriptorOutput(int descriptor);

    WriteResult write(const QByteArray& bytes) override;
    QString reason() const override { return m_reason; }

private:
    int m_descriptor;
    QString m_reason;
};

} // namespace tarrowby
