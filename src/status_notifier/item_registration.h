// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tray_item/tray_item.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <functional>

class QDBusServiceWatcher;

namespace tarrowby {

// The item's registration with the StatusNotifierWatcher, and whether a tray shows the item.
//
// Shown means that the watcher says a host (a tray that reads the watcher's items) is there and
// that the watcher took the item's registration. A watcher with no host (KDE's daemon in a
// session whose tray is another kind) shows nothing, and neither does a watcher that refused the
// item. The host's coming and going is followed, and so is the watcher's (a shell that restarts);
// the item is registered again whenever a new watcher or host comes, and when the watcher
// refused it or says it dropped it.
class ItemRegistration : public QObject
{
    Q_OBJECT

public:
    // `exportItem` puts the item on the bus, if it is not there yet, and says whether it is.
    ItemRegistration(QDBusConnection bus, QString itemPath, std::function<bool()> exportItem,
                     QObject* parent = nullptr);

    TrayState state() const;
    bool hasWatcher() const { return m_step != Step::NoWatcher; }
    // From the first call on, the item is registered whenever a host is there to show it.
    void setReady();

signals:
    void stateChanged();
    // The watcher took the item's registration, again or for the first time.
    void registered();

private slots:
    void hostRegistered();
    void hostUnregistered();
    void itemUnregistered(const QString& item);

private:
    enum class Step { NoWatcher, AskingForHost, NoHost, Registering, Registered, Refused };

    void watcherChanged(const QString& owner);
    void askForHost();
    void registerItem();
    // Tries again later, the longer the more often it failed in a row.
    void retry();
    void setStep(Step step);
    // Whether `item`, as the watcher names it, is this one.
    bool isThisItem(const QString& item) const;

    QDBusConnection m_bus;
    const QString m_itemPath;
    std::function<bool()> m_exportItem;
    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer m_retry;
    Step m_step = Step::NoWatcher;
    bool m_ready = false;
    int m_failures = 0;
    // Counts the questions asked, so that an answer to one that a newer one replaced is dropped.
    quint64 m_question = 0;
};

} // namespace tarrowby
