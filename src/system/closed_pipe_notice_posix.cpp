// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "closed_pipe_notice.h"

#include <QSocketNotifier>

#include <poll.h>
#include <sys/stat.h>

namespace tarrowby {

ClosedPipeNotice::ClosedPipeNotice(int descriptor, std::function<void()> onClosed, QObject* parent)
    : QObject(parent)
    , m_descriptor(descriptor)
    , m_onClosed(std::move(onClosed))
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClosedPipeNotice::check);
    m_watching = true;
}

void ClosedPipeNotice::check()
{
    pollfd descriptor = {m_descriptor, 0, 0};
    const bool closed =
        ::poll(&descriptor, 1, 0) == 1 && (descriptor.revents & (POLLERR | POLLHUP)) != 0;
    // Either way the notice has done its work: once closed, or never to wake the loop in vain
    // (a pipe opened for reading and writing can show input).
    m_notifier->setEnabled(false);
    if (closed)
        m_onClosed();
}

} // namespace tarrowby
