// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QWinEventNotifier;

namespace tarrowby {

// Tells when anything changes under the program's key of the registry that holds a section's
// settings: a value, or a section made or deleted (RegNotifyChangeKeyValue, served by the event
// loop).
class RegistryChangeNotice : public QObject
{
    Q_OBJECT

public:
    // `storeName` as QSettings names a registry store: "\HKEY_CURRENT_USER\Software\...".
    explicit RegistryChangeNotice(const QString& storeName, QObject* parent = nullptr);
    ~RegistryChangeNotice() override;
    Q_DISABLE_COPY_MOVE(RegistryChangeNotice)

    static bool namesRegistryKey(const QString& storeName);

    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void changed();

private:
    bool ask();
    void answered();

    // Windows handles, null until made.
    void* m_key = nullptr;
    void* m_event = nullptr;
    QWinEventNotifier* m_notifier = nullptr;
};

} // namespace tarrowby
