// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "icon_pixmap.h"
#include "item_tool_tip.h"
#include "tray_item/tray_item.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QTimer>

namespace tarrowby {

class DBusMenu;
class ItemRegistration;

// The program's own item in the StatusNotifierItem protocol on the session bus, which the trays
// of Ubuntu's top bar (its AppIndicator extension), KDE Plasma, Xfce, Budgie, Cinnamon and
// others read: the icon, the countdown as tool tip, as title and as the label beside the icon
// (which Ubuntu's top bar shows), and a menu in the com.canonical.dbusmenu protocol. The title
// is what the trays give a screen reader as the item's name (Plasma adds the tool tip's
// description, the program's name): so it is the countdown, as the window's title is.
//
// It is shown while a tray (a StatusNotifierHost) is there and the StatusNotifierWatcher took
// the item (see ItemRegistration), and follows both as they come and go (a shell that
// restarts). The watcher knows it by the connection's unique name, which goes with the program
// however it ends, and the item with it; it also takes the protocol's bus name for it,
// org.kde.StatusNotifierItem-<process id>-<n>. Without a session bus it is never shown.
class StatusNotifierItem final : public QObject, public TrayItem
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(QList<tarrowby::IconPixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(QList<tarrowby::IconPixmap> OverlayIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(QList<tarrowby::IconPixmap> AttentionIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(tarrowby::ItemToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ noName)

public:
    // `id` names the program to the tray, which may keep the user's choices for it by that
    // name; `name` is the program's name, the title until the countdown comes.
    StatusNotifierItem(QDBusConnection bus, QString id, QString name, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    TrayState state() const override;
    bool busHasWatcher() const override;
    void watchState(std::function<void()> changed) override;
    void setActions(std::function<void()> activate, QList<TrayMenuEntry> menu) override;
    QString activationToken() const override { return m_activationToken; }
    void setCountdown(const QString& countdown) override;
    void setIcon(const QIcon& icon) override;
    // The desktop's notification shows the message; the item has none of its own.
    void showMessage(const QString&, const QString&) override {}

    // The item's bus name while it is on the bus, else empty.
    QString serviceName() const;

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_id; }
    QString title() const { return m_label.isEmpty() ? m_name : m_label; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    QList<tarrowby::IconPixmap> iconPixmap() const { return m_pixmaps; }
    QList<tarrowby::IconPixmap> noPixmap() const { return {}; }
    tarrowby::ItemToolTip toolTip() const { return {{}, {}, m_label, m_name}; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;
    QString label() const { return m_label; }

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);
    // Given by the tray just before the click it comes with (KDE's and Ubuntu's trays do).
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString& token);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);
    Q_SCRIPTABLE void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    // Runs what a click does, later, when the tray has had its answer; the token given for
    // the click goes with it.
    void answerClick(const std::function<void()>& action);
    // Puts the item on the bus, once; whether it is there.
    bool exportItem();
    // Tells the trays that follow the standard signal of changed properties the countdown
    // again: the label beside the icon and the title, which names the item to a screen reader.
    void announceCountdown();
    // Tells it again after each registration, at once and a few times later, each wait twice
    // the last.
    void announceAfterRegistration();

    QDBusConnection m_bus;
    const QString m_id;
    const QString m_name;
    DBusMenu* m_menu;
    ItemRegistration* m_registration;
    bool m_onBus = false;
    QString m_serviceName;
    QString m_label;
    QString m_activationToken;
    QList<tarrowby::IconPixmap> m_pixmaps;
    QTimer m_announce;
    std::function<void()> m_activate;
    std::function<void()> m_shownChanged;
};

} // namespace tarrowby
