// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "event_lock.h"

namespace tarrowby {

EventLock::EventLock(const QString& lockPath)
    : m_file(lockPath)
{
    // A copy that has run for days is never taken for a dead one: only a holder that no longer
    // runs gives the lock up.
    m_file.setStaleLockTime(0);
}

EventLock::~EventLock()
{
    m_file.unlock();
}

EventLock::Attempt EventLock::tryLock()
{
    if (m_file.tryLock(0))
        return Attempt::Taken;
    return m_file.error() == QLockFile::LockFailedError ? Attempt::HeldElsewhere
                                                        : Attempt::Unavailable;
}

void EventLock::unlock()
{
    m_file.unlock();
}

void EventLock::letHolderComeForward() const {}

} // namespace tarrowby
