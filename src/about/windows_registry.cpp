// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "windows_registry.h"

#include "registry_value.h"

#include <QByteArray>

#include <windows.h>

namespace tarrowby {

namespace {

constexpr DWORD QueryBufferSize = 1024;

HKEY rootHandle(RegistryRoot root)
{
    // Predefined roots are sign-extended 32-bit values, as the Windows headers define them.
    return reinterpret_cast<HKEY>(
        static_cast<ULONG_PTR>(static_cast<LONG>(static_cast<quint32>(root))));
}

} // namespace

bool WindowsRegistry::GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName,
                                  const QString& SubKeyRef, QString& KeyVal) const
{
    // Read access only: asking for more would fail for every user who may not write under
    // HKEY_LOCAL_MACHINE, and the lookup needs nothing but reading.
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootHandle(KeyRoot), KeyName.toLocal8Bit().constData(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }

    QByteArray buffer(QueryBufferSize, '\0');
    DWORD type = 0;
    DWORD size = QueryBufferSize;
    const LONG queried = RegQueryValueExA(key, SubKeyRef.toLocal8Bit().constData(), nullptr, &type,
                                          reinterpret_cast<LPBYTE>(buffer.data()), &size);
    if (queried == ERROR_SUCCESS)
        DecodeRegistryValue(static_cast<RegistryValueType>(type), buffer, size, KeyVal);
    else
        KeyVal.clear();

    // The value has been read by now; a key that will not close changes nothing for the caller.
    RegCloseKey(key);
    return queried == ERROR_SUCCESS;
}

} // namespace tarrowby
