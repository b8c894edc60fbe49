// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "status_notifier_item.h"

#include "dbus_menu.h"
#include "item_registration.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QIcon>
#include <QTimer>

namespace tarrowby {

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
// The countdown is told again this long after a registration, then after twice as long each
// time, up to the last wait.
constexpr int FirstAnnounceMs = 1000;
constexpr int LastAnnounceMs = 16000;

void registerTypes()
{
    qDBusRegisterMetaType<IconPixmap>();
    qDBusRegisterMetaType<QList<IconPixmap>>();
    qDBusRegisterMetaType<ItemToolTip>();
    RegisterMenuRecords();
}

} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString id, QString name,
                                       QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_id(std::move(id))
    , m_name(std::move(name))
    , m_menu(new DBusMenu(this))
    , m_registration(new ItemRegistration(
          m_bus, ItemPath, [this] { return exportItem(); }, this))
{
    connect(m_registration, &ItemRegistration::stateChanged, this, [this] {
        if (m_shownChanged)
            m_shownChanged();
    });
    m_announce.setSingleShot(true);
    connect(&m_announce, &QTimer::timeout, this, [this] {
        announceCountdown();
        if (m_announce.interval() < LastAnnounceMs)
            m_announce.start(m_announce.interval() * 2);
    });
    connect(m_registration, &ItemRegistration::registered, this,
            &StatusNotifierItem::announceAfterRegistration);
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!m_onBus)
        return;
    // Gone from the tray at once, not only when the connection closes with the program.
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(MenuPath);
    m_bus.unregisterObject(ItemPath);
}

TrayState StatusNotifierItem::state() const
{
    return m_registration->state();
}

bool StatusNotifierItem::busHasWatcher() const
{
    return m_registration->hasWatcher();
}

void StatusNotifierItem::watchState(std::function<void()> changed)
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
    emit NewTitle();
}

void StatusNotifierItem::setIcon(const QIcon& icon)
{
    m_pixmaps = IconPixmap::listFor(icon);
    emit NewIcon();
    m_registration->setReady();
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

bool StatusNotifierItem::exportItem()
{
    if (m_onBus)
        return true;
    registerTypes();
    static int items = 0;
    const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++items);
    const auto exported =
        QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties;
    if (!m_bus.registerObject(ItemPath, this, exported) ||
        !m_bus.registerObject(MenuPath, m_menu, exported) || !m_bus.registerService(name)) {
        m_bus.unregisterObject(ItemPath);
        m_bus.unregisterObject(MenuPath);
        return false;
    }
    m_serviceName = name;
    m_onBus = true;
    return true;
}

void StatusNotifierItem::announceAfterRegistration()
{
    // Ubuntu's top bar on Debian 13 (its AppIndicator extension 59) may make the button of a new
    // item and draw it while it is still setting the item up, before it can read the label: the
    // button stays without text until the label changes, which the countdown in days alone
    // does once a day. How long the setting up takes depends on how busy the shell is, and
    // nothing on the bus tells when it ends; told again a little later, and then again, it draws
    // the label. A tray that has drawn it already draws the same text again.
    announceCountdown();
    m_announce.start(FirstAnnounceMs);
}

void StatusNotifierItem::announceCountdown()
{
    // Through the standard signal with the values, which such a tray takes whether or not they
    // differ from what it read; trays that follow only the item's own signals ignore it.
    QDBusMessage signal =
        QDBusMessage::createSignal(ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.kde.StatusNotifierItem")
           << QVariantMap{{QStringLiteral("Title"), title()},
                          {QStringLiteral("XAyatanaLabel"), label()}}
           << QStringList();
    m_bus.send(signal);
}

} // namespace tarrowby
