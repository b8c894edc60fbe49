// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace tarrowby {

class DesktopSystemInfo;
class MessageBoxes;
class ProcessLauncher;
class RegistrySource;

// Starts the Windows System Information tool wherever the registry says it is, or tells the user
// that it cannot be started.
class SystemInfoLauncher
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::SystemInfoLauncher)

public:
    // `desktopFallback`, where given, is tried once the registry has led nowhere: the platform's
    // stand-in for a tool that only Windows has. All references must outlive the launcher.
    SystemInfoLauncher(const RegistrySource& registry, ProcessLauncher& launcher,
                       MessageBoxes& messages, const DesktopSystemInfo* desktopFallback = nullptr);

    // Returns whether a program was started; when none was, the user has been told, with
    // `parent` as the owner of the message.
    bool StartSysInfo(QWidget* parent);

private:
    // The program to start, or empty when there is none.
    QString findProgram() const;

    const RegistrySource& m_registry;
    ProcessLauncher& m_launcher;
    MessageBoxes& m_messages;
    const DesktopSystemInfo* m_desktopFallback;
};

} // namespace tarrowby
