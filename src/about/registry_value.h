// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tarrowby {

// The registry value types the program understands; any other number is left undecoded.
enum class RegistryValueType : quint32 {
    String = 1, // REG_SZ
    Dword = 4,  // REG_DWORD
};

// Turns the buffer of a successful value query into text. The buffer is cut to the size the query
// returned and one trailing NUL is dropped; a string is taken as 8-bit text in the locale's
// encoding, a DWORD (little-endian) as its unsigned number in decimal. For any other type
// `KeyVal` is left as it was.
void DecodeRegistryValue(RegistryValueType type, const QByteArray& buffer, qsizetype returnedSize,
                         QString& KeyVal);

} // namespace tarrowby
