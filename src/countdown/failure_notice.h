// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tarrowby {

// Remembers the current failure of something retried every second (the signature file, the
// settings store) and tells standard error once when it first appears or changes, not on every
// retry. The window shows message() for as long as it is set.
class FailureNotice
{
public:
    // An empty message means the last attempt worked. Returns true when the message changed.
    bool set(const QString& message);
    void clear() { set(QString()); }

    const QString& message() const { return m_message; }
    bool isSet() const { return !m_message.isEmpty(); }

private:
    QString m_message;
};

} // namespace tarrowby
