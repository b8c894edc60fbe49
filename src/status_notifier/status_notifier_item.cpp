// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "status_notifier_item.h"

#include "dbus_menu.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QTimer>

namespace tarrowby {

namespace {

const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

void registerTypes()
{
    qDBusRegisterMetaType<IconPixmap>();
    qDBusRegisterMetaType<QList<IconPixmap>>();
    qDBusRegisterMetaType<ItemToolTip>();
    RegisterMenuRecords();
}

} // namespace

StatusNotifierItem::StatusNotifierItem(QString id, QString title, QObject* parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_title(std::move(title))
    , m_menu(new DBusMenu(this))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_watcher =
        new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(
        m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) { watcherChanged(owner); });
    // Asked once now, so that the window knows at once which tray to use: from here on the
    // watcher's changes come as they happen.
    m_watcherPresent = bus.interface()->isServiceRegistered(Watcher);
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!m_onBus)
        return;
    // Gone from the tray at once, not only when the connection closes with the program.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_serviceName);
    bus.unregisterObject(MenuPath);
    bus.unregisterObject(ItemPath);
}

bool StatusNotifierItem::isShown() const
{
    return m_watcherPresent;
}

void StatusNotifierItem::watchShown(std::function<void()> changed)
{
    m_shownChanged = std::move(changed);
}

void StatusNotifierItem::setActions(std::function<void()> activate, QList<TrayMenuEntry> menu)
{
    m_activate = std::move(activate);
    // The menu answers its clicks later by itself; the token is dropped after each.
    for (TrayMenuEntry& entry : menu) {
        entry.action = [this, action = std::move(entry.action)] {
            if (action)
                action();
            m_activationToken.clear();
        };
    }
    m_menu->setEntries(std::move(menu));
}

void StatusNotifierItem::setCountdown(const QString& countdown)
{
    // Each signal makes every tray fetch and draw again: only for a new text.
    if (countdown == m_label)
        return;
    m_label = countdown;
    emit XAyatanaNewLabel(m_label, QString());
    emit NewToolTip();
}

void StatusNotifierItem::setIcon(const QIcon& icon)
{
    m_pixmaps = IconPixmap::listFor(icon);
    emit NewIcon();
    if (!m_hasIcon) {
        m_hasIcon = true;
        if (m_watcherPresent)
            registerItem();
    }
}

QString StatusNotifierItem::serviceName() const
{
    return m_onBus ? m_serviceName : QString();
}

QDBusObjectPath StatusNotifierItem::menu() const
{
    return QDBusObjectPath(MenuPath);
}

void StatusNotifierItem::Activate(int, int)
{
    answerClick(m_activate);
}

void StatusNotifierItem::SecondaryActivate(int, int)
{
    answerClick({});
}

void StatusNotifierItem::ContextMenu(int, int)
{
    answerClick({});
}

void StatusNotifierItem::Scroll(int, const QString&)
{
    answerClick({});
}

void StatusNotifierItem::ProvideXdgActivationToken(const QString& token)
{
    m_activationToken = token;
}

void StatusNotifierItem::answerClick(const std::function<void()>& action)
{
    QTimer::singleShot(0, this, [this, action] {
        if (action)
            action();
        m_activationToken.clear();
    });
}

void StatusNotifierItem::watcherChanged(const QString& owner)
{
    const bool present = !owner.isEmpty();
    // A new watcher (a restarted shell) knows nothing of the item: it is told again.
    if (present && m_hasIcon)
        registerItem();
    if (present == m_watcherPresent)
        return;
    m_watcherPresent = present;
    if (m_shownChanged)
        m_shownChanged();
}

void StatusNotifierItem::registerItem()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_onBus) {
        registerTypes();
        static int items = 0;
        const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++items);
        const auto exported =
            QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties;
        if (!bus.registerObject(ItemPath, this, exported) ||
            !bus.registerObject(MenuPath, m_menu, exported) || !bus.registerService(name)) {
            bus.unregisterObject(ItemPath);
            bus.unregisterObject(MenuPath);
            return;
        }
        m_serviceName = name;
        m_onBus = true;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Watcher, QStringLiteral("/StatusNotifierWatcher"), Watcher,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    // By the object's path, which the watcher takes with the connection's unique name, as
    // libappindicator's items do: Ubuntu's top bar, told a well-known name, hears of its owner
    // going twice when the program ends, and logs an error of its own the second time.
    call << ItemPath;
    // Not waited for: a watcher that is slow to answer holds up no tick.
    bus.asyncCall(call);
}

} // namespace tarrowby
