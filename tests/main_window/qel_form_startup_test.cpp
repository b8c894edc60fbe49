// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop/default_icon.h"
#include "qel_form_harness.h"
#include "support/line_end.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tarrowby;

namespace {

// One day, two hours, three minutes and four seconds after the harness's clock.
QMap<QString, QString> storedEvent(const QelFormHarness& harness,
                                   QMap<QString, QString> changes = {})
{
    // Inserting here overwrites any StartDate or Signature the caller passed, so every stored
    // event counts down to the same moment with the same signature; the caller's other keys go
    // through to storedRecord as given.
    changes.insert(QStringLiteral("StartDate"), QStringLiteral("July 6, 2026  2:03:04 PM"));
    changes.insert(QStringLiteral("Signature"), QStringLiteral("See you there"));
    return harness.storedRecord(changes);
}

// All three flags set to the text 1, so the title spells out hours, minutes and seconds and a
// change of one second shows in it.
const QMap<QString, QString> AllUnitsShown = {{QStringLiteral("ShowHours"), QStringLiteral("1")},
                                              {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
                                              {QStringLiteral("ShowSeconds"), QStringLiteral("1")}};

// Calls back at each paint of the object it watches.
class PaintWatcher : public QObject
{
public:
    // The callback is run from eventFilter on every paint, so whatever it captures must outlive
    // the time the watcher stays installed.
    explicit PaintWatcher(std::function<void()> onPaint)
        : m_onPaint(std::move(onPaint))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        // Passing on to the base filter, which returns false, lets the paint still reach the
        // window; the watcher only observes.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPaint;
};

} // namespace

// Each slot builds its own QelFormHarness, so no clock, settings or files carry over between
// tests; each _data slot feeds rows to the slot of the same name through QFETCH.
class QelFormStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRun();
    void storedFlags_data();
    void storedFlags();
    void staleIconPath();
    void storedIconBecomesTheWindowIcon();
    void ticksOnTheTurnOfEachSecond();
    void noTickTwiceInOneSecond();
    void firstRestoreBuildsCurrentControls();
    void unwritableSettingsAreShownUntilTheyCanBeWritten();
    void closingEndsTheProgramWithoutSaving();
    void bringForwardRestoresTheWindow();
    void trayItemRestoresAndQuits_data();
    void trayItemRestoresAndQuits();
};

// With no stored settings, start-up writes defaults. The clock stands at about noon on July 5
// (storedEvent's July 6, 2:03:04 PM less 1 day 2:03:04), so the default August 4 midnight is 30
// days and about 12 hours away, and with hours hidden the title shows only 30 Days.
void QelFormStartupTest::firstRun()
{
    QelFormHarness harness;
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    // showMinimisedAtStart only asks for the state; QTRY_VERIFY runs the event loop until the
    // window reports it.
    QTRY_VERIFY(window.isMinimized());

    // Minimised, the window has no controls, and everything but the controls is done.
    QVERIFY(!harness.hasControls());
    QCOMPARE(window.windowTitle(), QStringLiteral("30 Days To Go!"));
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), QelFormHarness::imageOf(DefaultIcon()));
#ifdef Q_OS_WIN
    // On Windows the first run's file is in the profile folder, which follows the account
    // rather than HOME: here that of the tests' own Wine prefix.
    const QString signatureFile =
        qEnvironmentVariable("USERPROFILE") + QStringLiteral("\\Vornak.txt");
#else
    const QString signatureFile = QDir(harness.homePath()).filePath(QStringLiteral("Vornak.txt"));
#endif
    // The signature file holds the signature, then the countdown in brackets, then the line end
    // withLineEnd adds.
    QCOMPARE(QelFormHarness::fileContents(signatureFile),
             withLineEnd(QStringLiteral("I Can't Wait! (30 Days To Go!)")));

    const QMap<QString, QString> expected = {
        {QStringLiteral("StartDate"), QStringLiteral("August 4, 2026  12:00:00 AM")},
        {QStringLiteral("Signature"), QStringLiteral("I Can't Wait!")},
        {QStringLiteral("Filename"), signatureFile},
        {QStringLiteral("ShowHours"), QStringLiteral("0")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("0")},
        {QStringLiteral("ShowSeconds"), QStringLiteral("0")},
        {QStringLiteral("Icon"), QString()},
        // The language the date was written in, and the date it names.
        {QStringLiteral("StartDateLanguage"), QStringLiteral("en 2026-08-04T00:00:00")},
    };
    // QMap equality is exact, so start-up must write these eight keys and no others.
    QCOMPARE(harness.storedSettings(), expected);

    QCOMPARE(harness.DateField()->text(), QStringLiteral("August 4, 2026  12:00:00 AM"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("TimeDisplay"))->text(),
             QStringLiteral("30 Days To Go!"));
    QCOMPARE(harness.SignatureField()->toPlainText(), QStringLiteral("I Can't Wait!"));
    QCOMPARE(harness.SigFileField()->toPlainText(), signatureFile);
    QCOMPARE(harness.IconFileField()->toPlainText(), QString());
    // With hours unchecked only the hours box can be ticked; each lower unit is enabled only while
    // the one above it is shown.
    QVERIFY(!harness.check("ShowHoursCheck")->isChecked());
    QVERIFY(harness.check("ShowHoursCheck")->isEnabled());
    QVERIFY(!harness.check("ShowMinutesCheck")->isEnabled());
    QVERIFY(!harness.check("ShowSecondsCheck")->isEnabled());
    // The ampersand makes M the box's keyboard mnemonic in Qt.
    QCOMPARE(harness.check("ShowMinutesCheck")->text(), QStringLiteral("Show &Minutes"));

    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()),
             QelFormHarness::imageOf(DefaultIcon()));
    // No file dialog opens by itself: the focus starts on OK.
    QCOMPARE(window.focusWidget(), harness.button(0));
    // Nothing was opened and the status line is empty because the first-run settings were written
    // without error.
    QVERIFY(harness.dialogs.opened().isEmpty());
    QCOMPARE(harness.statusText(), QString());
}

void QelFormStartupTest::storedFlags_data()
{
    // checked and enabled are three-digit strings, one digit per box in the order hours, minutes,
    // seconds, so one comparison covers all three boxes.
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("checked"); // hours, minutes, seconds: 1 checked
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("title");

    QTest::newRow("days only") << "0"
                               << "0"
                               << "0"
                               << "000"
                               << "100"
                               << "1 Day To Go!";
    QTest::newRow("all shown") << "1"
                               << "1"
                               << "1"
                               << "111"
                               << "111"
                               << "1 Day 2 Hours 3 Minutes 4 Seconds To Go!";
    // Showing a lower unit shows every unit above it: minutes alone yields 110 checked and adds
    // hours to the title.
    QTest::newRow("minutes pull hours up") << "0"
                                           << "1"
                                           << "0"
                                           << "110"
                                           << "111"
                                           << "1 Day 2 Hours 3 Minutes To Go!";
    QTest::newRow("seconds pull all up") << "0"
                                         << "0"
                                         << "1"
                                         << "111"
                                         << "111"
                                         << "1 Day 2 Hours 3 Minutes 4 Seconds To Go!";
    // Only the text 1 counts as shown; 2 reads as hidden, so this row matches days only.
    QTest::newRow("hand-edited 2 is not shown") << "2"
                                                << "0"
                                                << "0"
                                                << "000"
                                                << "100"
                                                << "1 Day To Go!";
    // The -1 for hours is ignored, but minutes set to 1 still pulls hours up, giving the same
    // result as the minutes row.
    QTest::newRow("hand-edited -1 is not shown") << "-1"
                                                 << "1"
                                                 << "0"
                                                 << "110"
                                                 << "111"
                                                 << "1 Day 2 Hours 3 Minutes To Go!";
    QTest::newRow("not a number") << "yes"
                                  << "0"
                                  << "0"
                                  << "000"
                                  << "100"
                                  << "1 Day To Go!";
}

// The clock is 1 day 2:03:04 short of the event, so each shown unit takes its part: days only
// gives 1 Day, all units give 1 Day 2 Hours 3 Minutes 4 Seconds.
void QelFormStartupTest::storedFlags()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);
    QFETCH(QString, title);

    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness, {{QStringLiteral("ShowHours"), hours},
                                                {QStringLiteral("ShowMinutes"), minutes},
                                                {QStringLiteral("ShowSeconds"), seconds}}));
    // The raw bytes are kept so any write, even one with equal values, shows up as a difference.
    const QByteArray before = harness.settingsBytes();
    QelForm& window = harness.start();

    // Without check boxes, start-up brings the flags to what the boxes would: the countdown
    // shows it.
    QVERIFY(!harness.hasControls());
    QCOMPARE(window.windowTitle(), title);
    // The signature file is rewritten at start-up from the adjusted flags, so its countdown
    // matches the title.
    QCOMPARE(QelFormHarness::fileContents(harness.path(QStringLiteral("sig.txt"))),
             withLineEnd(QStringLiteral("See you there (%1)").arg(title)));
    // Start-up reads the settings; only a first run writes them.
    QCOMPARE(harness.settingsBytes(), before);

    QString checkedNow;
    QString enabledNow;
    // Each box adds one digit, building strings in the same hours, minutes, seconds order as the
    // data columns.
    for (const char* name : {"ShowHoursCheck", "ShowMinutesCheck", "ShowSecondsCheck"}) {
        checkedNow += harness.check(name)->isChecked() ? u'1' : u'0';
        enabledNow += harness.check(name)->isEnabled() ? u'1' : u'0';
    }
    QCOMPARE(checkedNow, checked);
    QCOMPARE(enabledNow, enabled);
    QCOMPARE(window.windowTitle(), title);
    // Building the check boxes brought no further change to the title or the settings file.
    QCOMPARE(harness.settingsBytes(), before);
}

// An icon path that no longer exists falls back to the default icon, while the stored name is kept
// untouched.
void QelFormStartupTest::staleIconPath()
{
    QelFormHarness harness;
    const QString stale = harness.path(QStringLiteral("gone/party.ico"));
    harness.storeSettings(storedEvent(harness, {{QStringLiteral("Icon"), stale}}));
    QelForm& window = harness.start();

    QVERIFY(!harness.hasControls());
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Day To Go!"));
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), QelFormHarness::imageOf(DefaultIcon()));

    // OK on a window that has not built its controls yet builds them first. The stale name is
    // kept, and saved again as it was.
    window.buttonClicked(0);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Icon")), stale);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Signature")),
             QStringLiteral("See you there"));
    // The icon button also falls back to the default picture, though the text field still shows
    // the stale name.
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()),
             QelFormHarness::imageOf(DefaultIcon()));
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), QelFormHarness::imageOf(DefaultIcon()));
    QCOMPARE(harness.IconFileField()->toPlainText(), stale);
}

void QelFormStartupTest::storedIconBecomesTheWindowIcon()
{
    QelFormHarness harness;
    const QString picture = harness.writePicture(QStringLiteral("green.png"), Qt::green);
    harness.storeSettings(storedEvent(harness, {{QStringLiteral("Icon"), picture}}));
    QelForm& window = harness.start();

    // Both sides go through imageOf, so pixels are compared rather than QIcon objects.
    const QImage green = QelFormHarness::imageOf(QIcon(picture));
    QVERIFY(!harness.hasControls());
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), green);
    // The icon button, once built, shows the picture start-up loaded, even with the file gone.
    QVERIFY(QFile::remove(picture));
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()), green);
}

// The tick timer is single-shot and precise, and is re-armed for each whole second rather than
// repeating at a fixed period.
void QelFormStartupTest::ticksOnTheTurnOfEachSecond()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness, AllUnitsShown));
    QelForm& window = harness.start();
    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    // The clock stands 3 ms before a whole second: the timer is set for just after it.
    QCOMPARE(timer->interval(), 5);
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Day 2 Hours 3 Minutes 4 Seconds To Go!"));

    QVERIFY(harness.nextSecond());
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Day 2 Hours 3 Minutes 3 Seconds To Go!"));
    // Half way into the next second: the tick comes at once, and the timer waits for the next.
    harness.clock.advanceMilliseconds(503);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("1 Day 2 Hours 3 Minutes 2 Seconds To Go!"));
    QTRY_COMPARE(timer->interval(), 502);
}

void QelFormStartupTest::noTickTwiceInOneSecond()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.start();
    const QString signatureFile = harness.path(QStringLiteral("sig.txt"));
    QVERIFY(QFile::remove(signatureFile));

    // The timer fires again and again while the clock stands within one second; the signature
    // file, which every tick rewrites, stays away.
    QSignalSpy fired(window.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout);
    // QTRY_VERIFY runs the event loop, so the timer keeps firing while the clock stays put; a tick
    // that writes nothing within an already-counted second is what keeps the file absent.
    QTRY_VERIFY(fired.count() >= 3);
    QVERIFY(!QFile::exists(signatureFile));

    // Once the clock crosses into the next second the tick runs in full and the file is written
    // again.
    QVERIFY(harness.nextSecond());
    QVERIFY(QFile::exists(signatureFile));
}

void QelFormStartupTest::firstRestoreBuildsCurrentControls()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness, AllUnitsShown));
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.nextSecond());
    // Two seconds have passed since start-up, so 4 seconds has become 2.
    const QString title = QStringLiteral("1 Day 2 Hours 3 Minutes 2 Seconds To Go!");
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(!harness.hasControls());

    // Each paint of the window in the normal state, with what it had then.
    QList<QSize> paintedWithoutControls;
    QList<QSize> paintedAt;
    // Paints while minimised are ignored; each other paint is sorted by whether the controls
    // existed at that moment.
    PaintWatcher watcher([&] {
        if (window.isMinimized())
            return;
        (harness.hasControls() ? paintedAt : paintedWithoutControls).append(window.size());
    });
    window.installEventFilter(&watcher);
    // As the window manager restores it when the task bar button is clicked.
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_VERIFY(!window.isMinimized());
    QTRY_VERIFY(!paintedAt.isEmpty());

    QVERIFY(harness.hasControls());
    // The controls were built before any paint in the normal state, so no frame ever showed the
    // window without them.
    QVERIFY(paintedWithoutControls.isEmpty());
    // Fixed at its size before the first paint.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(paintedAt.first(), window.minimumSize());
    QVERIFY(harness.DateField()->isVisible());
    QCOMPARE(harness.DateField()->text(), QStringLiteral("July 6, 2026  2:03:04 PM"));
    QCOMPARE(harness.SignatureField()->toPlainText(), QStringLiteral("See you there"));
    // The boxes match the stored flags, all checked and all enabled.
    for (const char* name : {"ShowHoursCheck", "ShowMinutesCheck", "ShowSecondsCheck"})
        QVERIFY(harness.check(name)->isChecked() && harness.check(name)->isEnabled());
    QCOMPARE(window.focusWidget(), harness.button(0));
    QCOMPARE(harness.statusText(), QString());

    auto* label = window.findChild<QLabel*>(QStringLiteral("TimeDisplay"));
    QCOMPARE(label->text(), title);
    QVERIFY(harness.nextSecond());
    // A count of one uses the singular Second.
    QCOMPARE(label->text(), QStringLiteral("1 Day 2 Hours 3 Minutes 1 Second To Go!"));
}

void QelFormStartupTest::unwritableSettingsAreShownUntilTheyCanBeWritten()
{
    QelFormHarness harness;
    // Not even root may create anything under /proc.
    harness.settingsFolder = QStringLiteral("/proc/tarrowby-test");
    QelForm& window = harness.start();

    // The failed write does not stop start-up: the countdown runs and the status line names the
    // folder that could not be written.
    QCOMPARE(window.windowTitle(), QStringLiteral("30 Days To Go!"));
    QVERIFY2(harness.statusText().contains(QStringLiteral("/proc/tarrowby-test")),
             qPrintable(harness.statusText()));

    // Once the folder is writable, pressing OK saves the settings and clears the status line.
    harness.settingsFolder = harness.path(QStringLiteral("config"));
    harness.button(0)->click();
    QCOMPARE(harness.statusText(), QString());
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Signature")),
             QStringLiteral("I Can't Wait!"));
}

void QelFormStartupTest::closingEndsTheProgramWithoutSaving()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    const QByteArray before = harness.settingsBytes();
    QelForm& window = harness.startShown();
    harness.SignatureField()->setPlainText(QStringLiteral("Not saved"));

    // close() returns true when the window accepted the close.
    QVERIFY(window.close());
    // The program ends exactly once, the unsaved signature edit leaves the settings bytes as they
    // were, and the tick timer is stopped.
    QCOMPARE(harness.programEnded, 1);
    QCOMPARE(harness.settingsBytes(), before);
    QVERIFY(!window.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

void QelFormStartupTest::bringForwardRestoresTheWindow()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    QTRY_VERIFY(window.isMinimized());

    // bringForward both restores and activates the window, and focus lands on OK just as after a
    // first restore.
    window.bringForward();
    QTRY_VERIFY(!window.isMinimized());
    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(harness.DateField()->isVisible());
    QCOMPARE(window.focusWidget(), harness.button(0));
}

void QelFormStartupTest::trayItemRestoresAndQuits_data()
{
    // An entry of -1 means clicking the tray item itself; 0 and 1 index its menu.
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("restores");
    QTest::addColumn<bool>("ends");

    QTest::newRow("click") << -1 << true << false;
    QTest::newRow("Show the Window") << 0 << true << false;
    QTest::newRow("Quit") << 1 << false << true;
}

void QelFormStartupTest::trayItemRestoresAndQuits()
{
    QFETCH(int, entry);
    QFETCH(bool, restores);
    QFETCH(bool, ends);
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    QTRY_VERIFY(window.isMinimized());
    // The item's countdown is the title, and its menu speaks the window's words.
    QCOMPARE(harness.trayItem.countdowns.last(), window.windowTitle());
    QCOMPARE(harness.trayItem.menuTexts(),
             QStringList({QStringLiteral("Show the Window"), QStringLiteral("Quit")}));

    // A negative entry activates the item itself; any other entry runs that menu action.
    if (entry < 0)
        harness.trayItem.activate();
    else
        harness.trayItem.menu.at(entry).action();
    // Quit leaves the window minimised while ending the program once; the other two restore and
    // activate it without ending.
    if (restores)
        QTRY_VERIFY(!window.isMinimized() && window.isActiveWindow());
    else
        QVERIFY(window.isMinimized());
    // Quit is the window's Exit.
    QCOMPARE(harness.programEnded, ends ? 1 : 0);
}

QTEST_MAIN(QelFormStartupTest)
#include "qel_form_startup_test.moc"
