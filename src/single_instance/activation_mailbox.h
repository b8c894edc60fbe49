// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

namespace tarrowby {

// The folder through which later starts of an event ask its running copy to bring the window
// forward: a later start leaves a request file named after its process, empty or holding the
// activation token its launcher gave it (Wayland's xdg-activation, which lets the window come
// forward for that start), and the running copy, which watches the folder, takes (removes)
// every request and says so once. Watched
// through Qt Core alone: a local socket would bring in the network library, whose load costs
// every start more memory than the rest of this feature.
class ActivationMailbox : public QObject
{
    Q_OBJECT

public:
    // For the running copy: watches `folder`, making it first, and takes the requests already
    // there once the event loop runs. An empty folder watches nothing: a copy that could not
    // claim its event runs all the same.
    explicit ActivationMailbox(const QString& folder, QObject* parent = nullptr);

    // For a later start: leaves one request in `folder`, with `activationToken` if there is
    // one, and returns its file, or an empty string when none could be made.
    static QString leaveRequest(const QString& folder, const QString& activationToken = {});

    // Why the folder is not watched, in the language loaded when the mailbox was made; empty
    // while it is, or when there is none to watch.
    QString failure() const { return m_failure; }

signals:
    // Another start of the same event asks this copy to bring its window forward, with the
    // token of the latest request that held one, else empty.
    void activationRequested(const QString& activationToken);

private:
    void takeRequests();

    const QString m_folder;
    QString m_failure;
    int m_looksAgain = 0;
};

} // namespace tarrowby
