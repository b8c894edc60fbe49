// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "item_registration.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <algorithm>

namespace tarrowby {

namespace {

const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// The first wait before registering again; each failure in a row doubles it, up to the last.
constexpr int FirstRetryMs = 500;
constexpr int LastRetryMs = 30000;

} // namespace

ItemRegistration::ItemRegistration(QDBusConnection bus, QString itemPath,
                                   std::function<bool()> exportItem, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_itemPath(std::move(itemPath))
    , m_exportItem(std::move(exportItem))
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &ItemRegistration::registerItem);
    if (!m_bus.isConnected())
        return;
    m_watcher =
        new QDBusServiceWatcher(Watcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(
        m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) { watcherChanged(owner); });
    // The watcher's own signals, by its well-known name, whichever program owns it.
    m_bus.connect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierHostRegistered"),
                  this, SLOT(hostRegistered()));
    m_bus.connect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierHostUnregistered"),
                  this, SLOT(hostUnregistered()));
    m_bus.connect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierItemUnregistered"),
                  this, SLOT(itemUnregistered(QString)));
    // Asked once now, so that the window knows at once whether to wait for the answer: from
    // here on the watcher's changes come as they happen.
    if (m_bus.interface()->isServiceRegistered(Watcher))
        askForHost();
}

TrayState ItemRegistration::state() const
{
    switch (m_step) {
    case Step::NoWatcher:
    case Step::NoHost:
    case Step::Refused:
        return TrayState::Hidden;
    case Step::AskingForHost:
    case Step::Registering:
        return TrayState::Waiting;
    case Step::Registered:
        return TrayState::Shown;
    }
    return TrayState::Hidden;
}

void ItemRegistration::setReady()
{
    if (m_ready)
        return;
    m_ready = true;
    if (m_step == Step::Registering)
        registerItem();
}

void ItemRegistration::hostRegistered()
{
    // Another host beside one there already changes nothing; a first one shows the item.
    if (m_step == Step::NoHost || m_step == Step::AskingForHost)
        askForHost();
}

void ItemRegistration::hostUnregistered()
{
    // Another host may still be there: the watcher knows.
    if (m_step != Step::NoWatcher)
        askForHost();
}

void ItemRegistration::itemUnregistered(const QString& item)
{
    if (m_step == Step::Registered && isThisItem(item))
        retry();
}

void ItemRegistration::watcherChanged(const QString& owner)
{
    m_retry.stop();
    m_failures = 0;
    if (owner.isEmpty()) {
        ++m_question;
        setStep(Step::NoWatcher);
        return;
    }
    // A new watcher (a restarted shell) knows nothing of the item.
    askForHost();
}

void ItemRegistration::askForHost()
{
    const quint64 question = ++m_question;
    if (m_step != Step::Registering && m_step != Step::Registered)
        setStep(Step::AskingForHost);
    QDBusMessage call = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << Watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Not waited for: a watcher that is slow to answer holds up no tick.
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                if (question != m_question)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *answer;
                // A watcher that cannot tell has no host worth waiting for.
                const bool host = !reply.isError() && reply.value().variant().toBool();
                if (!host) {
                    m_retry.stop();
                    setStep(Step::NoHost);
                } else if (m_step != Step::Registered) {
                    setStep(Step::Registering);
                    if (m_ready)
                        registerItem();
                }
            });
}

void ItemRegistration::registerItem()
{
    if (!m_ready || m_step == Step::NoWatcher || m_step == Step::NoHost)
        return;
    if (!m_exportItem()) {
        setStep(Step::Refused);
        return;
    }
    const quint64 question = ++m_question;
    if (m_step != Step::Registered)
        setStep(Step::Registering);
    QDBusMessage call = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, Watcher, QStringLiteral("RegisterStatusNotifierItem"));
    // By the object's path, which the watcher takes with the connection's unique name, as
    // libappindicator's items do: Ubuntu's top bar, told a well-known name, hears of its owner
    // going twice when the program ends, and logs an error of its own the second time.
    call << m_itemPath;
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                if (question != m_question)
                    return;
                if (answer->isError()) {
                    setStep(Step::Refused);
                    retry();
                    return;
                }
                m_failures = 0;
                setStep(Step::Registered);
                emit registered();
            });
}

void ItemRegistration::retry()
{
    const int wait = std::min(LastRetryMs, FirstRetryMs << std::min(m_failures, 6));
    ++m_failures;
    m_retry.start(wait);
}

void ItemRegistration::setStep(Step step)
{
    const TrayState before = state();
    m_step = step;
    if (state() != before)
        emit stateChanged();
}

bool ItemRegistration::isThisItem(const QString& item) const
{
    // Watchers name an item by its connection and path in forms of their own (":1.42/Path",
    // ":1.42@/Path"); the connection's unique name is in each.
    const QString unique = m_bus.baseService();
    return item == unique || item.startsWith(unique + QLatin1Char('/')) ||
           item.startsWith(unique + QLatin1Char('@'));
}

} // namespace tarrowby
