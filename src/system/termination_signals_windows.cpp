// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "termination_signals.h"

#include <QMutex>
#include <QMutexLocker>

#include <windows.h>

namespace tarrowby {

namespace {

// The console calls its handlers on a thread of its own; these are the handler's way back to the
// event loop. Null while no instance is active.
QMutex g_mutex;
QObject* g_receiver = nullptr;
std::function<void()> g_onSignal;

BOOL WINAPI onConsoleControl(DWORD event)
{
    {
        const QMutexLocker lock(&g_mutex);
        if (!g_receiver)
            return FALSE;
        // Dropped by Qt if the receiver is gone before the loop gets to it.
        QMetaObject::invokeMethod(
            g_receiver, [onSignal = g_onSignal] { onSignal(); }, Qt::QueuedConnection);
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // The console is closing, or the session is ending: Windows ends the process the moment this
    // returns, with an exit status of its own. Waiting here lets the event loop end the program
    // the ordinary way first (its exit ends this thread too); Windows' own time limit still
    // applies.
    Sleep(INFINITE);
    return TRUE;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal))
{
    const QMutexLocker lock(&g_mutex);
    if (g_receiver || !SetConsoleCtrlHandler(onConsoleControl, TRUE))
        return;
    g_receiver = this;
    g_onSignal = m_onSignal;
    m_active = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_active)
        return;
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    const QMutexLocker lock(&g_mutex);
    g_receiver = nullptr;
    g_onSignal = nullptr;
}

} // namespace tarrowby
