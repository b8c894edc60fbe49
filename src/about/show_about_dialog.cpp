// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "show_about_dialog.h"

#include "desktop/message_boxes.h"
#include "desktop_system_info.h"
#include "qel_about_form.h"
#include "qt_process_launcher.h"
#include "system_info_launcher.h"

#if defined(Q_OS_WIN)
#include "windows_registry.h"
#else
#include "empty_registry.h"
#endif

namespace tarrowby {

void ShowAboutDialog(QWidget* parent)
{
#if defined(Q_OS_WIN)
    const WindowsRegistry registry;
    const DesktopSystemInfo* desktopFallback = nullptr;
#else
    // No registry and no System Information tool here: the desktop's own program stands in.
    const EmptyRegistry registry;
    const DesktopSystemInfo desktop;
    const DesktopSystemInfo* desktopFallback = &desktop;
#endif
    QtProcessLauncher launcher;
    QtMessageBoxes messages;
    SystemInfoLauncher sysInfo(registry, launcher, messages, desktopFallback);
    QelAboutForm form(sysInfo, parent);
    form.exec();
}

} // namespace tarrowby
