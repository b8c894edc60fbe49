// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "guard_platform.h"

#include <QDir>
#include <QStandardPaths>

namespace tarrowby {

QString DefaultGuardFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

std::optional<QString> StoreNameOutsideFiles(const QString&)
{
    return std::nullopt;
}

} // namespace tarrowby
