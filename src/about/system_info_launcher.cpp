// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system_info_launcher.h"

#include "desktop/message_boxes.h"
#include "desktop_system_info.h"
#include "process_launcher.h"
#include "product/application_info.h"
#include "registry_source.h"

namespace tarrowby {

namespace {

// The first key holds the tool's full path. The second holds only a folder, to which
// MsinfoProgramName is appended.
const auto MsinfoKey = QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const auto MsinfoPathValue = QLatin1String("PATH");
const auto SharedToolsLocationKey = QLatin1String("SOFTWARE\\Microsoft\\Shared Tools Location");
const auto SharedToolsMsinfoValue = QLatin1String("MSINFO");
// The leading backslash joins the name to the folder read from the registry. For example, a folder
// "C:\Tools" gives "C:\Tools\MSINFO32.EXE".
const auto MsinfoProgramName = QLatin1String("\\MSINFO32.EXE");

} // namespace

SystemInfoLauncher::SystemInfoLauncher(const RegistrySource& registry, ProcessLauncher& launcher,
                                       MessageBoxes& messages,
                                       const DesktopSystemInfo* desktopFallback)
    : m_registry(registry)
    , m_launcher(launcher)
    , m_messages(messages)
    , m_desktopFallback(desktopFallback)
{}

bool SystemInfoLauncher::StartSysInfo(QWidget* parent)
{
    // No program found and a program that will not start end in the same message. The return value
    // still tells the caller whether anything started.
    const QString program = findProgram();
    if (!program.isEmpty() && m_launcher.startDetached(program, {}))
        return true;
    m_messages.show(parent, QString(ApplicationTitle),
                    tr("System Information Is Unavailable At This Time"), QMessageBox::Ok);
    return false;
}

QString SystemInfoLauncher::findProgram() const
{
    QString KeyVal;
    // A path read here is final, even an empty one or one that will not start: the other value
    // is consulted only when this one is missing.
    if (m_registry.GetKeyValue(RegistryRoot::LocalMachine, MsinfoKey, MsinfoPathValue, KeyVal))
        return KeyVal;

    if (m_registry.GetKeyValue(RegistryRoot::LocalMachine, SharedToolsLocationKey,
                               SharedToolsMsinfoValue, KeyVal)) {
        // The folder value alone does not show that the tool is there. The joined path must name
        // an existing file, or the lookup moves on to the desktop fallback.
        const QString program = KeyVal + MsinfoProgramName;
        if (m_launcher.programExists(program))
            return program;
    }

    // Where no fallback was given, an empty result reaches StartSysInfo, which then tells the
    // user.
    return m_desktopFallback != nullptr ? m_desktopFallback->findProgram() : QString();
}

} // namespace tarrowby
