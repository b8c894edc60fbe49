// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "clock_jump_notice.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tarrowby {

namespace {

// 1 January 2200: a wall-clock time the timer never reaches, so that it only ever ends by being
// cancelled.
constexpr time_t NeverSeconds = 7'258'118'400;

} // namespace

ClockJumpNotice::ClockJumpNotice(std::function<void()> onJump, QObject* parent)
    : QObject(parent)
    , m_onJump(std::move(onJump))
{
    m_descriptor = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_descriptor < 0)
        return;
    if (!arm()) {
        ::close(m_descriptor);
        m_descriptor = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockJumpNotice::check);
}

ClockJumpNotice::~ClockJumpNotice()
{
    delete m_notifier;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ClockJumpNotice::isWatching() const
{
    return m_descriptor >= 0;
}

bool ClockJumpNotice::arm()
{
    itimerspec never = {};
    never.it_value.tv_sec = NeverSeconds;
    return ::timerfd_settime(m_descriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never,
                             nullptr) == 0;
}

void ClockJumpNotice::check()
{
    std::uint64_t expirations = 0;
    const bool cancelled =
        ::read(m_descriptor, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    // A cancelled timer stays cancelled until it is set again.
    if (!arm())
        m_notifier->setEnabled(false);
    if (cancelled)
        jumped();
}

void ClockJumpNotice::jumped()
{
    m_onJump();
}

} // namespace tarrowby
