// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "failure_notice.h"

#include <QDebug>

namespace tarrowby {

bool FailureNotice::set(const QString& message)
{
    if (message == m_message)
        return false;
    m_message = message;
    if (!m_message.isEmpty())
        qWarning().noquote() << m_message;
    return true;
}

} // namespace tarrowby
