// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/notifier.h"

#include <QList>

namespace tarrowby {

// Remembers the notifications asked for; with `delivers` false it answers each at once as a
// desktop without a notification service would.
class FakeNotifier final : public Notifier
{
public:
    struct Shown
    {
        QString summary;
        QString body;
    };

    bool delivers = true;
    const QList<Shown>& shown() const { return m_shown; }

    void notify(const QString& summary, const QString& body,
                std::function<void()> undelivered) override
    {
        m_shown.append({summary, body});
        if (!delivers && undelivered)
            undelivered();
    }

private:
    QList<Shown> m_shown;
};

} // namespace tarrowby
