// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace tarrowby {

enum class WriteResult {
    Written,
    ReaderGone, // the pipe's reader has closed it: nobody wants more
    Failed,     // anything else; reason() says what
};

// Where the command line's output goes: standard output or error for the program, a buffer for
// tests.
class LineOutput
{
public:
    virtual ~LineOutput() = default;

    // Writes all of `bytes` at once, so that a reader never sees half a line.
    virtual WriteResult write(const QByteArray& bytes) = 0;

    // Writes `text` at once: as the system's 8-bit encoding makes it, unless the output can take
    // the text itself (a Windows console).
    virtual WriteResult writeText(const QString& text) { return write(text.toLocal8Bit()); }

    // Why the last write failed.
    virtual QString reason() const = 0;
};

} // namespace tarrowby
