// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "registry_value.h"

#include <algorithm>

namespace tarrowby {

namespace {

quint32 littleEndianNumber(const QByteArray& bytes)
{
    // Only a DWORD's four bytes count. Fewer are fine: the high bytes that were NUL may have
    // been dropped with the trailing NUL.
    quint32 number = 0;
    for (qsizetype i = std::min<qsizetype>(bytes.size(), 4) - 1; i >= 0; --i)
        number = (number << 8) | static_cast<quint8>(bytes.at(i));
    return number;
}

} // namespace

void DecodeRegistryValue(RegistryValueType type, const QByteArray& buffer, qsizetype returnedSize,
                         QString& KeyVal)
{
    QByteArray data = buffer.left(std::clamp<qsizetype>(returnedSize, 0, buffer.size()));
    if (data.endsWith('\0'))
        data.chop(1);

    if (type == RegistryValueType::String)
        KeyVal = QString::fromLocal8Bit(data);
    else if (type == RegistryValueType::Dword)
        KeyVal = QString::number(littleEndianNumber(data));
}

} // namespace tarrowby
