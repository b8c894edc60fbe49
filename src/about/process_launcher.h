// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tarrowby {

// Starts other programs, so that tests can see what would have been started.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // Whether `path` names an existing file.
    virtual bool programExists(const QString& path) const = 0;

    // Starts `program` with `arguments` in a process of its own, with its own window, and
    // returns whether it started. No shell is involved: the path and each argument are passed
    // as they are.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

} // namespace tarrowby
