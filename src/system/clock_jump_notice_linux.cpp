// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "clock_jump_notice.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tarrowby {

namespace {

// How far beyond the clock's present the timer is set: it only ever ends by being cancelled.
constexpr time_t FarSeconds = time_t(100) * 366 * 24 * 3600;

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
    // Far beyond whatever the clock says now, rather than at a fixed date: a clock set past that
    // date would end the timer as soon as it is set, again and again, and keep the program awake.
    timespec now = {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    constexpr time_t Latest = std::numeric_limits<time_t>::max();
    itimerspec never = {};
    never.it_value.tv_sec = now.tv_sec < Latest - FarSeconds ? now.tv_sec + FarSeconds : Latest;
    if (never.it_value.tv_sec <= now.tv_sec)
        return false;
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
