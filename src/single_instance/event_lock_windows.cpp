// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "event_lock.h"

#include <QFile>
#include <QFileInfo>

#include <windows.h>

namespace tarrowby {

namespace {

// In the session's own namespace, as the user's temporary folder was for the lock file: other
// users' events with the same settings key are theirs.
std::wstring objectName(const QString& lockPath, QLatin1String suffix)
{
    return (QStringLiteral("Local\\") + QFileInfo(lockPath).completeBaseName() + suffix)
        .toStdWString();
}

const QLatin1String HolderSuffix(".holder");

} // namespace

EventLock::EventLock(const QString& lockPath)
    : m_lockPath(lockPath)
{}

EventLock::~EventLock()
{
    unlock();
    if (m_mutex)
        CloseHandle(m_mutex);
}

EventLock::Attempt EventLock::tryLock()
{
    if (m_held)
        return Attempt::Taken;
    if (!m_mutex) {
        m_mutex = CreateMutexW(nullptr, FALSE, objectName(m_lockPath, {}).c_str());
        if (!m_mutex)
            return Attempt::Unavailable;
    }
    switch (WaitForSingleObject(m_mutex, 0)) {
    case WAIT_OBJECT_0:
    // Its holder ended without giving it up, killed or crashed: Windows hands it on.
    case WAIT_ABANDONED:
        break;
    case WAIT_TIMEOUT:
        return Attempt::HeldElsewhere;
    default:
        return Attempt::Unavailable;
    }
    m_held = true;
    announceHolder();
    // What an earlier version left, which means nothing now. One that runs still holds it open,
    // and it stays: either way there is nothing to report.
    QFile::remove(m_lockPath);
    return Attempt::Taken;
}

void EventLock::unlock()
{
    if (m_holder) {
        CloseHandle(m_holder);
        m_holder = nullptr;
    }
    if (m_held) {
        ReleaseMutex(m_mutex);
        m_held = false;
    }
}

void EventLock::announceHolder()
{
    // The holder's process id, for a later start to pass the front on to: in a named piece of
    // memory, which goes with its last handle, so that it never names a process that has ended.
    // Best effort, as what it serves.
    m_holder = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DWORD),
                                  objectName(m_lockPath, HolderSuffix).c_str());
    if (!m_holder)
        return;
    if (auto* view = static_cast<DWORD*>(MapViewOfFile(m_holder, FILE_MAP_WRITE, 0, 0, 0))) {
        *view = GetCurrentProcessId();
        UnmapViewOfFile(view);
    }
}

void EventLock::letHolderComeForward() const
{
    // Without it the running copy's task bar button flashes instead.
    const HANDLE holder =
        OpenFileMappingW(FILE_MAP_READ, FALSE, objectName(m_lockPath, HolderSuffix).c_str());
    if (!holder)
        return;
    if (const auto* view =
            static_cast<const DWORD*>(MapViewOfFile(holder, FILE_MAP_READ, 0, 0, sizeof(DWORD)))) {
        const DWORD process = *view;
        UnmapViewOfFile(view);
        if (process != 0)
            AllowSetForegroundWindow(process);
    }
    CloseHandle(holder);
}

} // namespace tarrowby
