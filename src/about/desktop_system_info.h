// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tarrowby {

// Where there is no Windows System Information tool, a desktop's own system information program
// takes its place: the first of a short list that is installed.
class DesktopSystemInfo
{
public:
    // Searches `searchPaths`, or the folders of PATH when the list is empty.
    explicit DesktopSystemInfo(QStringList searchPaths = {});

    // The programs looked for, best first.
    static QStringList candidates();

    // The absolute path of the first candidate found as an executable file, or empty.
    QString findProgram() const;

private:
    QStringList m_searchPaths;
};

} // namespace tarrowby
