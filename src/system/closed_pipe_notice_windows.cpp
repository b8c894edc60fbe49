// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "closed_pipe_notice.h"

#include <QTimer>

#include <io.h>

#include <windows.h>

namespace tarrowby {

namespace {

constexpr int ProbeMilliseconds = 1000;

HANDLE handleOf(int descriptor)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// A write of no bytes reaches no reader of a byte pipe, but in a message pipe it would deliver
// an empty message, which many readers take for the end: such a pipe is left alone. A pipe whose
// mode cannot be read is an anonymous one, the kind a shell or a status bar makes, and those
// carry bytes.
bool isBytePipe(HANDLE handle)
{
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_PIPE)
        return false;
    DWORD flags = 0;
    return !GetNamedPipeInfo(handle, &flags, nullptr, nullptr, nullptr) ||
           (flags & PIPE_TYPE_MESSAGE) == 0;
}

} // namespace

ClosedPipeNotice::ClosedPipeNotice(int descriptor, std::function<void()> onClosed, QObject* parent)
    : QObject(parent)
    , m_descriptor(descriptor)
    , m_onClosed(std::move(onClosed))
{
    if (!isBytePipe(handleOf(descriptor)))
        return;
    m_probe = new QTimer(this);
    connect(m_probe, &QTimer::timeout, this, &ClosedPipeNotice::check);
    m_probe->start(ProbeMilliseconds);
    m_watching = true;
}

void ClosedPipeNotice::check()
{
    DWORD written = 0;
    if (WriteFile(handleOf(m_descriptor), "", 0, &written, nullptr))
        return;
    const DWORD error = GetLastError();
    if (error != ERROR_NO_DATA && error != ERROR_BROKEN_PIPE)
        return;
    m_probe->stop();
    m_onClosed();
}

} // namespace tarrowby
