// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "guard_platform.h"

#include <QDir>

namespace tarrowby {

GuardFolder DefaultGuardFolder()
{
    // Windows has no runtime folder (Qt would answer the home folder, which is no place for a
    // lock); the temporary folder is the user's own there, too.
    return {QDir::tempPath(), true};
}

std::optional<QString> StoreNameOutsideFiles(const QString& settingsStore)
{
    // QSettings names a registry store "\HKEY_CURRENT_USER\Software\...".
    if (!settingsStore.startsWith(QLatin1String("\\HKEY_"), Qt::CaseInsensitive))
        return std::nullopt;
    return settingsStore.toCaseFolded();
}

} // namespace tarrowby
