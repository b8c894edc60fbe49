// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QStringList>

namespace tarrowby {

// A line of the main window that says what cannot be written (the signature file, the settings)
// and why, for as long as it cannot. Hidden while everything is written. A long path wraps at its
// separators, so that it never widens the window and is never cut. To screen readers it is a
// notification (InstallAccessibleRoles()), named by its messages: each new message is announced
// once, as it appears, and never again while it stays.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Empty messages are left out.
    void showFailures(const QStringList& messages);

private:
    QStringList m_messages;
};

} // namespace tarrowby
