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
    return [](const QString& settingsSection) {
#ifdef Q_OS_WIN
        return std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\%1\\%2")
                .arg(SettingsApplication, settingsSection),
            QSettings::NativeFormat);
#else
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           SettingsApplication, settingsSection);
#endif
    };
}

SettingsLocation SettingsLocationInFolder(const QString& folder)
{
    return [folder](const QString& settingsSection) {
        const QString path = QDir(folder).filePath(SettingsApplication + u'/' + settingsSection +
                                                   QLatin1String(".conf"));
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    };
}

QString SettingsSectionFor(const QString& executablePath)
{
    const QFileInfo info(executablePath);
#ifdef Q_OS_WIN
    const QString settingsSection = info.completeBaseName();
#else
    // Programs carry no extension here; a name such as "party.2027" is the whole name.
    const QString settingsSection = info.fileName();
#endif
    // A launcher may start the program with an empty argv[0].
    return settingsSection.isEmpty() ? DefaultSettingsSection() : settingsSection;
}

} // namespace tarrowby
