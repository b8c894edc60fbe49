// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tarrowby {

namespace {

// The handler can reach nothing but globals; -1 while no instance is active.
volatile sig_atomic_t g_writeEnd = -1;
// Read end of the wake-up pipe, used on the loop's thread; -1 also tells the constructor that no
// instance holds the handlers.
int g_readEnd = -1;

extern "C" void onTerminationSignal(int)
{
    // errno is saved and restored so that the interrupted code never sees the handler's write
    // change it.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing else to do.
    [[maybe_unused]] const auto written = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}

// Both ends close on exec and never block: the handler's write cannot stall on a full pipe, and
// readSignal's draining loop stops once the pipe is empty.
bool openPipe(int ends[2])
{
    if (::pipe(ends) != 0)
        return false;
    for (int index = 0; index < 2; ++index) {
        if (::fcntl(ends[index], F_SETFD, FD_CLOEXEC) != 0 ||
            ::fcntl(ends[index], F_SETFL, O_NONBLOCK) != 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
    }
    return true;
}

bool setHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(signal, &action, nullptr) == 0;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal))
{
    int ends[2];
    // While another instance is active this one stays inactive and never calls onSignal.
    if (g_readEnd != -1 || !openPipe(ends))
        return;
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    // If either handler cannot be set, both go back to the default and the pipe is closed, so the
    // instance stays inactive.
    if (!setHandler(SIGINT, onTerminationSignal) || !setHandler(SIGTERM, onTerminationSignal)) {
        setHandler(SIGINT, SIG_DFL);
        setHandler(SIGTERM, SIG_DFL);
        ::close(ends[0]);
        ::close(ends[1]);
        g_readEnd = -1;
        g_writeEnd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    m_active = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_active)
        return;
    // The handlers are reset before the pipe closes, so that a late signal does not write to a
    // descriptor already closed.
    setHandler(SIGINT, SIG_DFL);
    setHandler(SIGTERM, SIG_DFL);
    delete m_notifier;
    ::close(g_readEnd);
    ::close(g_writeEnd);
    g_readEnd = -1;
    g_writeEnd = -1;
}

void TerminationSignals::readSignal()
{
    char bytes[16];
    // Several signals can leave several bytes; all are read so that the notifier does not fire
    // again for them, and onSignal runs once per wake-up.
    while (::read(g_readEnd, bytes, sizeof bytes) > 0) {
    }
    m_onSignal();
}

} // namespace tarrowby
