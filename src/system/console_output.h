// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "line_output.h"

namespace tarrowby {

// Writes to a Windows handle, with no buffer in between: a console, a pipe or a file. A console
// is given the text as UTF-16, so that it shows every letter whatever its code page; a pipe or a
// file gets the bytes as they are. A pipe whose reader has closed it comes back as ReaderGone.
class ConsoleOutput final : public LineOutput
{
public:
    // `handle` is a HANDLE; it stays the caller's.
    explicit ConsoleOutput(void* handle);

    WriteResult write(const QByteArray& bytes) override;
    WriteResult writeText(const QString& text) override;
    QString reason() const override { return m_reason; }

private:
    WriteResult writeConsole(const QString& text);
    WriteResult failed();

    void* m_handle;
    bool m_isConsole;
    QString m_reason;
};

} // namespace tarrowby
