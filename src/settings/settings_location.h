// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

namespace tarrowby {

// Opens the store of one settings section. The program uses the per-user native store; tests
// hand the store one rooted in a temporary folder, so no test touches the user's own settings.
using SettingsLocation = std::function<std::unique_ptr<QSettings>(const QString& settingsSection)>;

// Linux and other Unix: $XDG_CONFIG_HOME/Tarrowby/<section>.conf, keys at the top level.
// Windows: the per-user registry, under the same key the program has always used, so that
// settings saved by earlier versions are found.
SettingsLocation NativeSettingsLocation();

// <folder>/Tarrowby/<section>.conf in the native file layout of the Unix store.
SettingsLocation SettingsLocationInFolder(const QString& folder);

// The section a copy of the program keeps its settings under: its file name without folder and
// extension, from the name it was started by (argv[0]), so that a symbolic link or a copy under
// another name keeps an event of its own.
QString SettingsSectionFor(const QString& executablePath);

} // namespace tarrowby
