// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "date_value.h"

namespace tarrowby {

// Decides, tick by tick, whether the countdown has just reached its event, so that the arrival
// is announced once per event and running copy.
//
// The event counts as reached only after a tick has seen the clock before it: an event already
// past at start, or a past date the user applies, is never announced. Reaching it then means any
// tick at or after the event, however far the clock jumped (a resume from suspend, a clock set
// forward). After that the event is done: a clock set back before it does not announce it a
// second time. Only a new event date, through reset(), starts over.
class EventArrival
{
public:
    // Forgets what the ticks have seen and follows `eventDate` from the next tick on: at start,
    // and whenever the user applies a different date.
    void reset(DateValue eventDate);

    // Takes the time a tick read; true exactly once, on the first tick at or after the event
    // that follows a tick before it.
    bool reached(DateValue now);

private:
    enum class Stage { Waiting, Armed, Done };

    DateValue m_event;
    Stage m_stage = Stage::Waiting;
};

} // namespace tarrowby
