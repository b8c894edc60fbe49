// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/launcher_badge.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tarrowby {

// The program's entry in the launcher protocol that KDE Plasma's task manager, Ubuntu's dock,
// Dash to Dock and Plank read from the session bus: an Update signal whenever the count or the
// attention state changes, and Query for a dock that starts later. Without a session bus it
// sends nothing and reports nothing.
class LauncherEntry final : public QObject, public LauncherBadge
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.Unity.LauncherEntry")

public:
    // `appUri` names the desktop entry the docks match the icon by, "application://<id>.desktop".
    explicit LauncherEntry(QString appUri, QObject* parent = nullptr);

    void setCountBadge(const CountBadge& badge) override;
    void setUrgent(bool urgent) override;

    // Where the entry is exported and its signals come from: libunity's path for the URI, the
    // one that confined (snap) desktops let through; docks themselves accept any path.
    static QString objectPathFor(const QString& appUri);

public slots:
    // The current state: count (int64), count-visible and urgent.
    Q_SCRIPTABLE QVariantMap Query() const;

private:
    struct State
    {
        CountBadge badge;
        bool urgent = false;

        bool operator==(const State&) const = default;
    };

    static QVariantMap propertiesOf(const State& state);
    void publish();

    const QString m_appUri;
    const QString m_objectPath;
    State m_state;
    // Empty until the first Update went out; then what the docks were last told.
    std::optional<State> m_sent;
    bool m_exported = false;
};

} // namespace tarrowby
