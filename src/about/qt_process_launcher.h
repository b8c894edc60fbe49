// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "process_launcher.h"

namespace tarrowby {

class QtProcessLauncher final : public ProcessLauncher
{
public:
    bool programExists(const QString& path) const override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace tarrowby
