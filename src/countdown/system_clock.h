// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"

namespace tarrowby {

class SystemClock final : public Clock
{
public:
    qint64 localMilliseconds() const override;
};

} // namespace tarrowby
