// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace tarrowby {

// How the program ends a line it writes for a newsreader or a shell: CRLF on Windows, where
// programs that read the signature file expect it, and LF elsewhere.
#ifdef Q_OS_WIN
inline constexpr char LineEnd[] = "\r\n";
#else
inline constexpr char LineEnd[] = "\n";
#endif

inline QByteArray withLineEnd(const QByteArray& text)
{
    return text + LineEnd;
}

inline QByteArray withLineEnd(const char* text)
{
    return withLineEnd(QByteArray(text));
}

inline QString withLineEnd(const QString& text)
{
    return text + QLatin1String(LineEnd);
}

} // namespace tarrowby
