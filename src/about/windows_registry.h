// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "registry_source.h"

namespace tarrowby {

// The Windows registry, opened for reading only.
class WindowsRegistry final : public RegistrySource
{
public:
    bool GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal) const override;
};

} // namespace tarrowby
