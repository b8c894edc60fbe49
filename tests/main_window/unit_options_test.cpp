// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/unit_flags.h"
#include "main_window/unit_options.h"

#include <QCheckBox>
#include <QTest>

using namespace tarrowby;

// The three unit check boxes: their rules as a table. Each case sets the stored flags into the
// boxes as Undo and a newly built window do, syncs, then clicks boxes as a user would, and syncs
// again as OK does before it saves.
class UnitOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one case of the table: rules() builds three fresh boxes, loads the row's stored
    // flags, clicks its letters in order and checks the boxes and the record.
    void rules_data();
    void rules();
    void boxesAtLoad();
};

void UnitOptionsTest::rules_data()
{
    // Hours, minutes and seconds in that order. rules() casts each to qint16, so every value here
    // must fit in 16 bits.
    QTest::addColumn<QList<int>>("stored"); // hours, minutes, seconds
    QTest::addColumn<QString>("clicks");    // H, M or S, in order
    // One character per box, hours first: "110" means hours and minutes are checked and seconds is
    // not. The enabled column reads the same way.
    QTest::addColumn<QString>("checked");   // after the clicks, hours-minutes-seconds
    QTest::addColumn<QString>("enabled");
    // These are compared against the record only after the second sync. In rows without clicks
    // they are also compared against SyncedUnitFlags, which is the start-up path.
    QTest::addColumn<QList<int>>("flags"); // in the record after the last sync

    QTest::newRow("days only") << QList{0, 0, 0} << ""
                               << "000"
                               << "100" << QList{0, 0, 0};
    QTest::newRow("hours") << QList{1, 0, 0} << ""
                           << "100"
                           << "110" << QList{1, 0, 0};
    QTest::newRow("hours, minutes") << QList{1, 1, 0} << ""
                                    << "110"
                                    << "111" << QList{1, 1, 0};
    QTest::newRow("all") << QList{1, 1, 1} << ""
                         << "111"
                         << "111" << QList{1, 1, 1};
    // A finer unit turns on every coarser one. Minutes stored as 1 with hours 0 loads as hours and
    // minutes checked, and the record then saves 1, 1, 0.
    QTest::newRow("minutes pull hours up") << QList{0, 1, 0} << ""
                                           << "110"
                                           << "111" << QList{1, 1, 0};
    QTest::newRow("seconds pull both up") << QList{0, 0, 1} << ""
                                          << "111"
                                          << "111" << QList{1, 1, 1};
    QTest::newRow("seconds without minutes") << QList{1, 0, 1} << ""
                                             << "111"
                                             << "111" << QList{1, 1, 1};
    // Only the value 1 counts as shown. Here 2, -1 and 7 all read as off, so the boxes and the
    // flags come out as days only.
    QTest::newRow("only 1 is shown") << QList{2, -1, 7} << ""
                                     << "000"
                                     << "100" << QList{0, 0, 0};

    QTest::newRow("check hours") << QList{0, 0, 0} << "H"
                                 << "100"
                                 << "110" << QList{1, 0, 0};
    QTest::newRow("check hours then minutes") << QList{0, 0, 0} << "HM"
                                              << "110"
                                              << "111" << QList{1, 1, 0};
    QTest::newRow("check all three") << QList{0, 0, 0} << "HMS"
                                     << "111"
                                     << "111" << QList{1, 1, 1};
    // Unchecking a box clears every finer box and disables it as well, which the enabled column
    // shows.
    QTest::newRow("uncheck hours clears all") << QList{1, 1, 1} << "H"
                                              << "000"
                                              << "100" << QList{0, 0, 0};
    QTest::newRow("uncheck minutes clears seconds") << QList{1, 1, 1} << "M"
                                                    << "100"
                                                    << "110" << QList{1, 0, 0};
    QTest::newRow("uncheck seconds alone") << QList{1, 1, 1} << "S"
                                           << "110"
                                           << "111" << QList{1, 1, 0};
    // The first H clears minutes and seconds. The second H turns hours back on without bringing
    // them back, so minutes is enabled but unchecked.
    QTest::newRow("hours back on keeps minutes off") << QList{1, 1, 1} << "HH"
                                                     << "100"
                                                     << "110" << QList{1, 0, 0};
    // With hours off, minutes and seconds are disabled. Their clicks are therefore ignored, and
    // the state stays at days only.
    QTest::newRow("disabled minutes take no click") << QList{0, 0, 0} << "MS"
                                                    << "000"
                                                    << "100" << QList{0, 0, 0};
}

void UnitOptionsTest::rules()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, clicks);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);
    QFETCH(QList<int>, flags);

    QCheckBox hours;
    QCheckBox minutes;
    QCheckBox seconds;
    // UnitOptions works on these three boxes, so they are declared before it and outlive it in
    // this scope.
    UnitOptions options(&hours, &minutes, &seconds);
    EventRecord record;
    options.setStates(qint16(stored[0]), qint16(stored[1]), qint16(stored[2]));
    // This first sync is what a newly built window does before the user touches anything. It
    // writes the tidied box states into the record.
    options.SyncUnitOptions(record);
    if (clicks.isEmpty()) {
        // Start-up, which syncs the record before the window has any boxes, comes to the same.
        const UnitFlags synced =
            SyncedUnitFlags({qint16(stored[0]), qint16(stored[1]), qint16(stored[2])});
        // The extra parentheses stop QCOMPARE from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE((QList<int>{synced.hours, synced.minutes, synced.seconds}), flags);
    }

    for (const QChar click : clicks) {
        // Any letter other than H or M clicks the seconds box.
        QCheckBox* box = click == u'H' ? &hours : click == u'M' ? &minutes : &seconds;
        box->click(); // as the user does: a disabled box takes no click
    }
    QString checkedNow;
    QString enabledNow;
    for (const QCheckBox* box : {&hours, &minutes, &seconds}) {
        checkedNow += box->isChecked() ? u'1' : u'0';
        enabledNow += box->isEnabled() ? u'1' : u'0';
    }
    QCOMPARE(checkedNow, checked);
    QCOMPARE(enabledNow, enabled);

    // This second sync is the one OK performs. The record must now follow the boxes as they were
    // clicked, not the flags that were stored.
    options.SyncUnitOptions(record);
    QCOMPARE((QList<int>{record.ShowHours, record.ShowMinutes, record.ShowSeconds}), flags);
}

void UnitOptionsTest::boxesAtLoad()
{
    QCheckBox hours;
    QCheckBox minutes;
    QCheckBox seconds;
    UnitOptions options(&hours, &minutes, &seconds);
    // A newly built UnitOptions enables only hours and leaves every box unchecked. That is the
    // same state the "days only" row reaches after setStates(0, 0, 0).
    QVERIFY(hours.isEnabled());
    QVERIFY(!minutes.isEnabled());
    QVERIFY(!seconds.isEnabled());
    QVERIFY(!hours.isChecked() && !minutes.isChecked() && !seconds.isChecked());
}

QTEST_MAIN(UnitOptionsTest)
#include "unit_options_test.moc"
