// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop_system_info.h"

#include <QStandardPaths>

namespace tarrowby {

DesktopSystemInfo::DesktopSystemInfo(QStringList searchPaths)
    : m_searchPaths(std::move(searchPaths))
{}

QStringList DesktopSystemInfo::candidates()
{
    // Dedicated system information programs first; the system monitors show less but are
    // installed far more often.
    return {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

QString DesktopSystemInfo::findProgram() const
{
    for (const QString& name : candidates()) {
        const QString found = QStandardPaths::findExecutable(name, m_searchPaths);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace tarrowby
