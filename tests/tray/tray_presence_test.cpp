// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "support/fake_tray_item.h"
#include "tray/system_tray_item.h"
#include "tray/tray_presence.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>

using namespace tarrowby;

namespace {

const QStringList MenuTexts = {QStringLiteral("Show the Window"), QStringLiteral("Quit")};

QIcon plainIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return QIcon(QPixmap::fromImage(image));
}

// Qt's tray icon as the fallback would make it, each one counted while it lives.
class CountedTray final : public FakeTrayItem
{
public:
    explicit CountedTray(int& alive)
        : m_alive(alive)
    {
        ++m_alive;
    }
    ~CountedTray() override { --m_alive; }

private:
    int& m_alive;
};

} // namespace

class TrayPresenceTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopItemAloneWhileItsTrayShowsIt();
    void fallbackFollowsTheDesktopsTray();
    void desktopItemThatWaitsToBeShown();
    void systemTrayItem_data();
    void systemTrayItem();
};

void TrayPresenceTest::desktopItemAloneWhileItsTrayShowsIt()
{
    FakeTrayItem desktop;
    int made = 0;
    QStringList restored;
    int quit = 0;
    TrayPresence presence(
        nullptr, &desktop,
        [&made]() -> std::unique_ptr<TrayItem> {
            ++made;
            return nullptr;
        },
        [&restored](const QString& token) { restored << token; }, [&quit] { ++quit; });
    presence.setIcon(plainIcon());
    presence.setCountdown(QStringLiteral("3 Days To Go!"));
    presence.setCountdown(QStringLiteral("3 Days To Go!"));
    presence.showMessage(QStringLiteral("Here"), QStringLiteral("now"));

    QCOMPARE(made, 0);
    QCOMPARE(desktop.countdowns, QStringList{QStringLiteral("3 Days To Go!")});
    QCOMPARE(desktop.icons.size(), 1);
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Here\nnow")});
    QCOMPARE(desktop.menuTexts(), MenuTexts);
    // The window comes back with the token the tray gave for each click.
    desktop.activate();
    desktop.token = QStringLiteral("token-of-the-click");
    desktop.menu.at(0).action();
    QCOMPARE(restored, (QStringList{QString(), QStringLiteral("token-of-the-click")}));
    desktop.menu.at(1).action();
    QCOMPARE(quit, 1);
}

void TrayPresenceTest::fallbackFollowsTheDesktopsTray()
{
    FakeTrayItem desktop(TrayState::Hidden);
    int alive = 0;
    CountedTray* fallback = nullptr;
    TrayPresence presence(nullptr, &desktop,
                          [&]() -> std::unique_ptr<TrayItem> {
                              auto made = std::make_unique<CountedTray>(alive);
                              fallback = made.get();
                              return made;
                          },
                          {}, {});
    QCOMPARE(alive, 1);
    presence.setIcon(plainIcon());
    presence.setCountBadge({4, true});
    presence.setCountdown(QStringLiteral("4 Days To Go!"));
    presence.showMessage(QStringLiteral("Here"), QStringLiteral("now"));
    QCOMPARE(fallback->messages.size(), 1);
    // The desktop's item is told nothing while no tray shows it: no badge is painted for it.
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.icons.isEmpty());
    QVERIFY(desktop.countdowns.isEmpty());

    // The shell's tray comes: one item only, and it has everything.
    desktop.setState(TrayState::Shown);
    QCOMPARE(alive, 0);
    QCOMPARE(desktop.countdowns.last(), QStringLiteral("4 Days To Go!"));
    QCOMPARE(desktop.menuTexts(), MenuTexts);
    const QImage badged = desktop.icons.last().pixmap(16).toImage();
    QVERIFY(badged != plainIcon().pixmap(16).toImage());

    // And goes: the fallback comes back with the same countdown, icon and menu.
    presence.setCountdown(QStringLiteral("3 Days To Go!"));
    desktop.setState(TrayState::Hidden);
    QCOMPARE(alive, 1);
    QCOMPARE(fallback->countdowns, QStringList{QStringLiteral("3 Days To Go!")});
    QCOMPARE(fallback->icons.size(), 1);
    QCOMPARE(fallback->icons.last().pixmap(16).toImage(), badged);
    QCOMPARE(fallback->menuTexts(), MenuTexts);
}

void TrayPresenceTest::desktopItemThatWaitsToBeShown()
{
    // Its registration under way: it needs the icon to be shown at all, and no fallback comes
    // and goes meanwhile.
    FakeTrayItem desktop(TrayState::Waiting);
    int alive = 0;
    CountedTray* fallback = nullptr;
    TrayPresence presence(nullptr, &desktop,
                          [&]() -> std::unique_ptr<TrayItem> {
                              auto made = std::make_unique<CountedTray>(alive);
                              fallback = made.get();
                              return made;
                          },
                          {}, {});
    presence.setIcon(plainIcon());
    presence.setCountdown(QStringLiteral("4 Days To Go!"));
    QCOMPARE(alive, 0);
    QCOMPARE(desktop.icons.size(), 1);
    QCOMPARE(desktop.countdowns, QStringList{QStringLiteral("4 Days To Go!")});
    QCOMPARE(desktop.menuTexts(), MenuTexts);

    // No tray shows it after all (a watcher without a host): the fallback comes, and the
    // desktop's item hears nothing more.
    desktop.setState(TrayState::Hidden);
    QCOMPARE(alive, 1);
    QCOMPARE(fallback->countdowns, QStringList{QStringLiteral("4 Days To Go!")});
    presence.setCountdown(QStringLiteral("3 Days To Go!"));
    QCOMPARE(desktop.countdowns.size(), 1);

    // A host comes: the desktop's item has it all again, and the fallback stays until the
    // item is shown; both follow the countdown, and the message comes from the one in view.
    desktop.setState(TrayState::Waiting);
    QCOMPARE(alive, 1);
    QCOMPARE(desktop.countdowns.last(), QStringLiteral("3 Days To Go!"));
    QCOMPARE(desktop.icons.size(), 2);
    presence.setCountdown(QStringLiteral("2 Days To Go!"));
    presence.showMessage(QStringLiteral("Here"), QStringLiteral("now"));
    QCOMPARE(fallback->countdowns.last(), QStringLiteral("2 Days To Go!"));
    QCOMPARE(desktop.countdowns.last(), QStringLiteral("2 Days To Go!"));
    QCOMPARE(fallback->messages.size(), 1);
    QVERIFY(desktop.messages.isEmpty());

    desktop.setState(TrayState::Shown);
    QCOMPARE(alive, 0);
    // Filled once: it was told everything while it waited.
    QCOMPARE(desktop.icons.size(), 2);
    presence.showMessage(QStringLiteral("Here"), QStringLiteral("now"));
    QCOMPARE(desktop.messages.size(), 1);
}

void TrayPresenceTest::systemTrayItem_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("restores");

    // The context menu and the middle button are the desktop's; a click or double-click
    // restores.
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << 0;
    QTest::newRow("middle") << int(QSystemTrayIcon::MiddleClick) << 0;
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 1;
    QTest::newRow("double-click") << int(QSystemTrayIcon::DoubleClick) << 1;
}

void TrayPresenceTest::systemTrayItem()
{
    QFETCH(int, reason);
    QFETCH(int, restores);
    SystemTrayItem item;
    int restored = 0;
    int quit = 0;
    item.setActions([&restored] { ++restored; }, {{MenuTexts.at(0), [&restored] { ++restored; }},
                                                  {MenuTexts.at(1), [&quit] { ++quit; }}});
    item.setCountdown(QStringLiteral("3 Days To Go!"));
    QCOMPARE(item.trayIcon()->toolTip(), QStringLiteral("3 Days To Go!"));

    emit item.trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(restored, restores);

    // The tray's own context menu: the same two entries, which do the same.
    QCOMPARE(item.trayIcon()->contextMenu(), item.menu());
    const QList<QAction*> actions = item.menu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), MenuTexts.at(0));
    QCOMPARE(actions.at(1)->text(), MenuTexts.at(1));
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    QCOMPARE(restored, restores + 1);
    QCOMPARE(quit, 1);
}

QTEST_MAIN(TrayPresenceTest)
#include "tray_presence_test.moc"
