// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "fake_watcher.h"
#include "private_bus.h"
#include "status_notifier/dbus_menu.h"
#include "status_notifier/status_notifier_item.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace tarrowby;

namespace {

const QString ProgramName = QStringLiteral("Tarrowby");
const QString ItemId = QStringLiteral("org.example.Tarrowby");

QIcon iconOf(const QList<int>& sizes, QColor colour)
{
    QIcon icon;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

class StatusNotifierTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wireSignatures_data();
    void wireSignatures();
    void iconPixmaps_data();
    void iconPixmaps();
    void menuLayout();
    void menuEvents();
    void activationTokenGoesWithItsClick_data();
    void activationTokenGoesWithItsClick();
    void itemWithoutABus();
    void shownWhereAHostTookIt_data();
    void shownWhereAHostTookIt();
    void followsTheHostAndTheWatcher();
    void registersAgainWhenDropped();

private:
    // A bus of the test's own, or a skip where dbus-daemon cannot make one.
    std::unique_ptr<PrivateBus> m_bus;
    int m_connections = 0;
    QDBusConnection connectToBus();
};

QDBusConnection StatusNotifierTest::connectToBus()
{
    return m_bus->connect(QStringLiteral("tarrowby-test-%1").arg(++m_connections));
}

void StatusNotifierTest::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    // A bus address where there is no bus, whatever the desktop running the tests has.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarrowby-test/bus");
    // As the item does before it goes on the bus.
    qDBusRegisterMetaType<IconPixmap>();
    qDBusRegisterMetaType<QList<IconPixmap>>();
    qDBusRegisterMetaType<ItemToolTip>();
    RegisterMenuRecords();
}

void StatusNotifierTest::wireSignatures_data()
{
    QTest::addColumn<QMetaType>("type");
    QTest::addColumn<QString>("signature");

    // What the trays expect, or they drop the reply.
    QTest::newRow("icon") << QMetaType::fromType<QList<IconPixmap>>() << QStringLiteral("a(iiay)");
    QTest::newRow("tool tip") << QMetaType::fromType<ItemToolTip>()
                              << QStringLiteral("(sa(iiay)ss)");
    QTest::newRow("layout") << QMetaType::fromType<MenuLayoutItem>()
                            << QStringLiteral("(ia{sv}av)");
    QTest::newRow("properties") << QMetaType::fromType<QList<MenuItemProperties>>()
                                << QStringLiteral("a(ia{sv})");
    QTest::newRow("events") << QMetaType::fromType<QList<MenuEvent>>() << QStringLiteral("a(isvu)");
}

void StatusNotifierTest::wireSignatures()
{
    QFETCH(QMetaType, type);
    QFETCH(QString, signature);
    QCOMPARE(QString::fromLatin1(QDBusMetaType::typeToSignature(type)), signature);
}

void StatusNotifierTest::iconPixmaps_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("listed");

    // The pixels of a tray's 16, 22 and 24 at 100 %, 125 %, 150 % and 200 %, and of large
    // panels, whatever the scale of the screen the program runs on (the test runs at 200 % too).
    const QList<int> panelPixels = {16, 20, 22, 24, 28, 30, 32, 33, 36, 40, 44, 48, 64};
    QTest::newRow("every panel size") << panelPixels << panelPixels;
    // Never scaled up, and the largest listed once.
    QTest::newRow("small only") << QList<int>{16} << QList<int>{16};
    QTest::newRow("large only, scaled down") << QList<int>{256} << panelPixels;
}

void StatusNotifierTest::iconPixmaps()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, listed);
    const QList<IconPixmap> pixmaps = IconPixmap::listFor(iconOf(sizes, QColor(0x11, 0x22, 0x33)));
    QList<int> widths;
    for (const IconPixmap& pixmap : pixmaps) {
        widths.append(pixmap.width);
        QCOMPARE(pixmap.height, pixmap.width);
        QCOMPARE(pixmap.pixels.size(), pixmap.width * pixmap.height * 4);
        // ARGB in network byte order, whatever the machine's.
        QCOMPARE(pixmap.pixels.left(4), QByteArray("\xff\x11\x22\x33", 4));
    }
    QCOMPARE(widths, listed);
}

void StatusNotifierTest::menuLayout()
{
    DBusMenu menu;
    QSignalSpy updated(&menu, &DBusMenu::LayoutUpdated);
    menu.setEntries({{QStringLiteral("Show the Window"), {}}, {QStringLiteral("Save_as"), {}}});
    QCOMPARE(updated.count(), 1);

    MenuLayoutItem root;
    const uint revision = menu.GetLayout(0, -1, {}, root);
    QCOMPARE(revision, updated.first().at(0).toUInt());
    QCOMPARE(root.id, 0);
    QCOMPARE(root.properties.value(QStringLiteral("children-display")).toString(),
             QStringLiteral("submenu"));
    QCOMPARE(root.children.size(), 2);
    QCOMPARE(root.children.at(0).id, 1);
    QCOMPARE(root.children.at(0).properties.value(QStringLiteral("label")).toString(),
             QStringLiteral("Show the Window"));
    QCOMPARE(root.children.at(0).properties.value(QStringLiteral("enabled")).toBool(), true);
    // An underscore is the protocol's access key mark: doubled, it shows as itself.
    QCOMPARE(root.children.at(1).properties.value(QStringLiteral("label")).toString(),
             QStringLiteral("Save__as"));
    // Its name for a screen reader has no access key marks.
    QCOMPARE(root.children.at(1).properties.value(QStringLiteral("accessible-desc")).toString(),
             QStringLiteral("Save_as"));

    // Only the properties asked for, and no children below depth 0.
    MenuLayoutItem shallow;
    menu.GetLayout(0, 0, {QStringLiteral("type")}, shallow);
    QVERIFY(shallow.children.isEmpty());
    QVERIFY(shallow.properties.isEmpty());
    const QList<MenuItemProperties> group =
        menu.GetGroupProperties({2, 7}, {QStringLiteral("label")});
    QCOMPARE(group.size(), 1);
    QCOMPARE(group.first().id, 2);
    QCOMPARE(group.first().properties.keys(), QStringList{QStringLiteral("label")});
}

void StatusNotifierTest::menuEvents()
{
    DBusMenu menu;
    QStringList picked;
    menu.setEntries(
        {{QStringLiteral("Show the Window"), [&picked] { picked << QStringLiteral("show"); }},
         {QStringLiteral("Quit"), [&picked] { picked << QStringLiteral("quit"); }}});
    // Hovering is no click; an unknown entry is named back.
    menu.Event(1, QStringLiteral("hovered"), QDBusVariant(0), 0);
    const QList<int> unknown =
        menu.EventGroup({{2, QStringLiteral("clicked"), QDBusVariant(0), 0},
                         {9, QStringLiteral("clicked"), QDBusVariant(0), 0}});
    QCOMPARE(unknown, QList<int>{9});
    // Not at once: the tray gets its answer before Quit ends the program.
    QVERIFY(picked.isEmpty());
    QTRY_COMPARE(picked, QStringList{QStringLiteral("quit")});
}

void StatusNotifierTest::activationTokenGoesWithItsClick_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("middleClickBetween");
    QTest::addColumn<QString>("seen");

    const QString token = QStringLiteral("token-of-the-click");
    QTest::newRow("click on the item") << false << false << token;
    QTest::newRow("menu entry") << true << false << token;
    // The token was for the middle click, which does nothing: the next click has none.
    QTest::newRow("after a middle click") << false << true << QString();
}

void StatusNotifierTest::activationTokenGoesWithItsClick()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, middleClickBetween);
    QFETCH(QString, seen);
    StatusNotifierItem item(QDBusConnection::sessionBus(), ItemId, ProgramName);
    QStringList tokens;
    const auto restore = [&] { tokens << item.activationToken(); };
    item.setActions(restore, {{QStringLiteral("Show the Window"), restore}});

    // As the tray calls them: the token first, then the click.
    item.ProvideXdgActivationToken(QStringLiteral("token-of-the-click"));
    if (middleClickBetween) {
        item.SecondaryActivate(0, 0);
        QTRY_VERIFY(item.activationToken().isEmpty());
    }
    if (fromMenu)
        item.findChild<DBusMenu*>()->Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
    else
        item.Activate(0, 0);
    QTRY_COMPARE(tokens, QStringList{seen});
    // Good for that click alone.
    QVERIFY(item.activationToken().isEmpty());
}

void StatusNotifierTest::itemWithoutABus()
{
    StatusNotifierItem item(QDBusConnection::sessionBus(), ItemId, ProgramName);
    QVERIFY(!QDBusConnection::sessionBus().isConnected());
    QSignalSpy labels(&item, &StatusNotifierItem::XAyatanaNewLabel);
    QSignalSpy toolTips(&item, &StatusNotifierItem::NewToolTip);
    QSignalSpy titles(&item, &StatusNotifierItem::NewTitle);
    QSignalSpy icons(&item, &StatusNotifierItem::NewIcon);

    // Named by the program until the countdown comes, then by the countdown, which is what a
    // tray gives a screen reader.
    QCOMPARE(item.title(), ProgramName);
    item.setIcon(iconOf({16}, Qt::red));
    item.setCountdown(QStringLiteral("3 Days To Go!"));
    item.setCountdown(QStringLiteral("3 Days To Go!"));
    item.setCountdown(QStringLiteral("2 Days To Go!"));
    QCOMPARE(item.state(), TrayState::Hidden);
    QVERIFY(item.serviceName().isEmpty());
    // A signal for each new text, none for the same text again.
    QCOMPARE(labels.count(), 2);
    QCOMPARE(labels.last().at(0).toString(), QStringLiteral("2 Days To Go!"));
    QCOMPARE(toolTips.count(), 2);
    QCOMPARE(titles.count(), 2);
    QCOMPARE(icons.count(), 1);
    QCOMPARE(item.label(), QStringLiteral("2 Days To Go!"));
    QCOMPARE(item.title(), QStringLiteral("2 Days To Go!"));
    QCOMPARE(item.toolTip().title, QStringLiteral("2 Days To Go!"));
    QCOMPARE(item.toolTip().description, ProgramName);
    QCOMPARE(item.iconPixmap().size(), 1);
}

void StatusNotifierTest::shownWhereAHostTookIt_data()
{
    QTest::addColumn<bool>("watcher");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<TrayState>("state");
    QTest::addColumn<int>("requests");

    // Where the item is not shown, the window's fallback (Qt's tray icon) is.
    QTest::newRow("no watcher") << false << false << false << TrayState::Hidden << 0;
    QTest::newRow("watcher without a host") << true << false << false << TrayState::Hidden << 0;
    // Asked again later, in case the watcher changes its mind.
    QTest::newRow("watcher that refuses") << true << true << true << TrayState::Hidden << 2;
    QTest::newRow("watcher with a host") << true << true << false << TrayState::Shown << 1;
}

void StatusNotifierTest::shownWhereAHostTookIt()
{
    QFETCH(bool, watcher);
    QFETCH(bool, host);
    QFETCH(bool, refusing);
    QFETCH(TrayState, state);
    QFETCH(int, requests);
    if (!m_bus->failure().isEmpty())
        QSKIP(qPrintable(m_bus->failure()));
    FakeWatcher fake(connectToBus(), host);
    fake.setRefusing(refusing);
    if (watcher)
        QVERIFY(fake.start());

    const QDBusConnection itemBus = connectToBus();
    StatusNotifierItem item(itemBus, ItemId, ProgramName);
    QList<TrayState> states{item.state()};
    item.watchState([&] { states.append(item.state()); });
    // Waits for the watcher's answer before the window picks a tray.
    QCOMPARE(states.first(), watcher ? TrayState::Waiting : TrayState::Hidden);
    item.setIcon(iconOf({16}, Qt::red));
    item.setCountdown(QStringLiteral("3 Days To Go!"));
    QTRY_COMPARE(fake.requests.size(), requests);
    QTRY_COMPARE(states.last(), state);
    if (state == TrayState::Shown) {
        // By its connection and path, which go with the program however it ends.
        QCOMPARE(fake.requests,
                 QStringList{itemBus.baseService() + QStringLiteral("/StatusNotifierItem")});
        QTRY_COMPARE(fake.titlesRead, QStringList{QStringLiteral("3 Days To Go!")});
        // Told again once taken, and again a moment later, for a tray that drew the item while
        // it could not yet read its label.
        const QStringList told{QStringLiteral("Title=3 Days To Go!"),
                               QStringLiteral("XAyatanaLabel=3 Days To Go!")};
        QTRY_COMPARE(fake.announced, told);
        QTRY_COMPARE_WITH_TIMEOUT(fake.announced, told + told, 3000);
    }
    // Never shown and hidden again in between: the window's tray would flicker.
    QCOMPARE(states.count(TrayState::Shown), state == TrayState::Shown ? 1 : 0);
}

void StatusNotifierTest::followsTheHostAndTheWatcher()
{
    if (!m_bus->failure().isEmpty())
        QSKIP(qPrintable(m_bus->failure()));
    FakeWatcher fake(connectToBus(), false);
    QVERIFY(fake.start());
    StatusNotifierItem item(connectToBus(), ItemId, ProgramName);
    item.setIcon(iconOf({16}, Qt::red));
    QTRY_COMPARE(item.state(), TrayState::Hidden);

    // A tray comes: the item registers and is shown.
    fake.setHost(true);
    QTRY_COMPARE(item.state(), TrayState::Shown);
    QCOMPARE(fake.requests.size(), 1);
    // It goes.
    fake.setHost(false);
    QTRY_COMPARE(item.state(), TrayState::Hidden);

    // The shell restarts: a new watcher knows nothing of the item, which registers again.
    fake.setHost(true);
    QTRY_COMPARE(item.state(), TrayState::Shown);
    fake.stop();
    QTRY_COMPARE(item.state(), TrayState::Hidden);
    QVERIFY(fake.start());
    QTRY_COMPARE(item.state(), TrayState::Shown);
    QTRY_COMPARE(fake.requests.size(), 3);
    QCOMPARE(fake.registeredItems().size(), 1);
}

void StatusNotifierTest::registersAgainWhenDropped()
{
    if (!m_bus->failure().isEmpty())
        QSKIP(qPrintable(m_bus->failure()));
    FakeWatcher fake(connectToBus(), true);
    QVERIFY(fake.start());
    StatusNotifierItem item(connectToBus(), ItemId, ProgramName);
    item.setIcon(iconOf({16}, Qt::red));
    QTRY_COMPARE(item.state(), TrayState::Shown);
    QCOMPARE(fake.requests.size(), 1);

    fake.drop(fake.registeredItems().value(0));
    QTRY_COMPARE(fake.requests.size(), 2);
    QTRY_COMPARE(fake.registeredItems().size(), 1);
    QCOMPARE(item.state(), TrayState::Shown);
}

QTEST_MAIN(StatusNotifierTest)
#include "status_notifier_test.moc"
