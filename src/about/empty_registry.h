// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "registry_source.h"

namespace tarrowby {

// The registry of a platform that has none: every value is missing.
class EmptyRegistry final : public RegistrySource
{
public:
    bool GetKeyValue(RegistryRoot, const QString&, const QString&, QString& KeyVal) const override
    {
        KeyVal.clear();
        return false;
    }
};

} // namespace tarrowby
