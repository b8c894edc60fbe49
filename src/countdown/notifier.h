// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

namespace tarrowby {

// Where the window announces that the event has come: the desktop's notification service in the
// program, a fake that records the calls in tests.
class Notifier
{
public:
    virtual ~Notifier() = default;

    // Shows one notification without waiting for it. When the desktop turns out to have no
    // service to show it, `undelivered` runs later instead (the caller's fallback); whatever
    // else goes wrong stays quiet: a notification is never worth an error.
    virtual void notify(const QString& summary, const QString& body,
                        std::function<void()> undelivered) = 0;
};

} // namespace tarrowby
