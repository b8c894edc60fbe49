// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "scratch_folder.h"

#include "settings_keys.h"

#include <QDir>
#include <QStandardPaths>

namespace tarrowby {

std::unique_ptr<QTemporaryDir> MakeScratchFolder()
{
    auto folder = std::make_unique<QTemporaryDir>();
    // The system's temporary folder is tried first; only when it cannot be made does the program's
    // cache folder serve.
    if (folder->isValid())
        return folder;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return nullptr;
    const QString parent = QDir(cache).filePath(SettingsApplication);
    // mkpath also succeeds when the folder already exists from an earlier run.
    if (!QDir().mkpath(parent))
        return nullptr;
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so each call makes a new
    // folder.
    folder = std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral("read-XXXXXX")));
    return folder->isValid() ? std::move(folder) : nullptr;
}

} // namespace tarrowby
