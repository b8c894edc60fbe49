// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings_location.h"

#include "product/application_info.h"
#include "settings_keys.h"

#include <QDir>
#include <QFileInfo>

namespace tarrowby {

SettingsLocation NativeSettingsLocation()
{
    return [](const QString& section) {
#ifdef Q_OS_WIN
        return std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\%1\\%2")
                .arg(SettingsApplication, section),
            QSettings::NativeFormat);
#else
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           SettingsApplication, section);
#endif
    };
}

SettingsLocation SettingsLocationInFolder(const QString& folder)
{
    return [folder](const QString& section) {
        const QString path =
            QDir(folder).filePath(SettingsApplication + u'/' + section + QLatin1String(".conf"));
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    };
}

QString SettingsSectionFor(const QString& executablePath)
{
    const QFileInfo info(executablePath);
#ifdef Q_OS_WIN
    const QString section = info.completeBaseName();
#else
    // Programs carry no extension here; a name such as "party.2027" is the whole name.
    const QString section = info.fileName();
#endif
    // A launcher may start the program with an empty argv[0].
    return section.isEmpty() ? DefaultSettingsSection() : section;
}

} // namespace tarrowby
