// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_output.h"

#include <QString>

#include <windows.h>

namespace tarrowby {

namespace {

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

} // namespace

ConsoleOutput::ConsoleOutput(void* handle)
    : m_handle(handle)
    , m_isConsole(tarrowby::isConsole(handle))
{}

WriteResult ConsoleOutput::write(const QByteArray& bytes)
{
    // The bytes are the text in the program's 8-bit encoding; a console takes it back as text.
    if (m_isConsole)
        return writeConsole(QString::fromLocal8Bit(bytes));
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(m_handle, data, DWORD(left), &written, nullptr))
            return failed();
        data += written;
        left -= written;
    }
    return WriteResult::Written;
}

WriteResult ConsoleOutput::writeText(const QString& text)
{
    return m_isConsole ? writeConsole(text) : write(text.toLocal8Bit());
}

WriteResult ConsoleOutput::writeConsole(const QString& text)
{
    // UTF-16 as Windows' wide characters are, without another copy.
    auto data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(m_handle, data, DWORD(left), &written, nullptr))
            return failed();
        data += written;
        left -= written;
    }
    return WriteResult::Written;
}

WriteResult ConsoleOutput::failed()
{
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA)
        return WriteResult::ReaderGone;
    m_reason = qt_error_string(int(error));
    return WriteResult::Failed;
}

} // namespace tarrowby
