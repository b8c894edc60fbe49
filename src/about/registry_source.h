// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

namespace tarrowby {

// The predefined registry roots the program reads from, with their 32-bit handle values.
enum class RegistryRoot : quint32 {
    LocalMachine = 0x80000002u,
};

// Read-only access to registry values, so that the System Information lookup can be tested
// without a registry.
class RegistrySource
{
public:
    virtual ~RegistrySource() = default;

    // Reads the value `SubKeyRef` of the key `KeyRoot`\`KeyName` into `KeyVal` and returns true.
    // When the key or the value cannot be read, `KeyVal` becomes empty and the result is false.
    virtual bool GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                             QString& KeyVal) const = 0;
};

} // namespace tarrowby
