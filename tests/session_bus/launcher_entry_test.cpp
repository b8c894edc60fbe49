// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "session_bus/launcher_entry.h"

#include <QDBusConnection>
#include <QRegularExpression>
#include <QTest>

using namespace tarrowby;

class LauncherEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutABusNothingFails();
    void objectPathIsOneLibunityUses();
};

void LauncherEntryTest::initTestCase()
{
    // A bus address where there is no bus, whatever the desktop running the tests has.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarrowby-test/bus");
}

void LauncherEntryTest::withoutABusNothingFails()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    LauncherEntry entry(QStringLiteral("application://org.example.Tarrowby.desktop"));
    entry.setCountBadge({12, true});
    entry.setUrgent(true);
    QVERIFY(!QDBusConnection::sessionBus().isConnected());

    // The state is kept for a dock that asks, and the count is the protocol's 64-bit integer.
    const QVariantMap state = entry.Query();
    QCOMPARE(state.value(QStringLiteral("count")).metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(state.value(QStringLiteral("count")).toLongLong(), 12);
    QCOMPARE(state.value(QStringLiteral("count-visible")), QVariant(true));
    QCOMPARE(state.value(QStringLiteral("urgent")), QVariant(true));
}

void LauncherEntryTest::objectPathIsOneLibunityUses()
{
    // Confined desktops let the signal through only from
    // /com/canonical/unity/launcherentry/<digits>.
    const QString path =
        LauncherEntry::objectPathFor(QStringLiteral("application://org.example.Tarrowby.desktop"));
    QVERIFY2(QRegularExpression(QStringLiteral("^/com/canonical/unity/launcherentry/\\d+$"))
                 .match(path)
                 .hasMatch(),
             qPrintable(path));
    QVERIFY(path != LauncherEntry::objectPathFor(QStringLiteral("application://other.desktop")));
}

QTEST_GUILESS_MAIN(LauncherEntryTest)
#include "launcher_entry_test.moc"
