// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "event_arrival.h"

namespace tarrowby {

void EventArrival::reset(DateValue eventDate)
{
    m_event = eventDate;
    m_stage = Stage::Waiting;
}

bool EventArrival::reached(DateValue now)
{
    if (m_stage == Stage::Done)
        return false;
    if (now < m_event) {
        // Also after a start whose clock stood past the event and was then put right: the
        // event still lies ahead, so its arrival is still news.
        m_stage = Stage::Armed;
        return false;
    }
    if (m_stage != Stage::Armed)
        return false;
    m_stage = Stage::Done;
    return true;
}

} // namespace tarrowby
