// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "about/process_launcher.h"

#include <QSet>

namespace tarrowby {

// Starts nothing: knows which files exist, answers starts as told, and remembers them.
class FakeProcessLauncher final : public ProcessLauncher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };

    void addProgram(const QString& path) { m_programs.insert(path); }
    void setStartSucceeds(bool succeeds) { m_startSucceeds = succeeds; }
    const QList<Started>& started() const { return m_started; }

    bool programExists(const QString& path) const override { return m_programs.contains(path); }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        m_started.append({program, arguments});
        return m_startSucceeds;
    }

private:
    QSet<QString> m_programs;
    QList<Started> m_started;
    bool m_startSucceeds = true;
};

} // namespace tarrowby
