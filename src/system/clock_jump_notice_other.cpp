// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "clock_jump_notice.h"

namespace tarrowby {

ClockJumpNotice::ClockJumpNotice(std::function<void()> onJump, QObject* parent)
    : QObject(parent)
    , m_onJump(std::move(onJump))
{}

ClockJumpNotice::~ClockJumpNotice() = default;

bool ClockJumpNotice::isWatching() const
{
    // No clock watch exists on this platform, so this always reports false; the callback runs only
    // when jumped() is called.
    return false;
}

void ClockJumpNotice::jumped()
{
    m_onJump();
}

} // namespace tarrowby
