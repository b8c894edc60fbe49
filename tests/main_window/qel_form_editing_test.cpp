// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"
#include "support/line_end.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

using namespace tarrowby;

namespace {

// Now is 5 July 2026 12:00:00; the event a day, two hours and three minutes later.
QMap<QString, QString> storedEvent(const QelFormHarness& harness)
{
    // The two-line signature lets later checks see how line breaks are kept. Keys not given here
    // keep storedRecord's defaults: signature file sig.txt, seconds off and the built-in icon.
    return harness.storedRecord({
        {QStringLiteral("StartDate"), QStringLiteral("July 6, 2026  2:03:00 PM")},
        {QStringLiteral("Signature"), QStringLiteral("Line one\nLine two")},
        {QStringLiteral("ShowHours"), QStringLiteral("1")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
    });
}

// The whole of sig.txt, the file the record's Filename names. It is empty if the file cannot be
// opened.
QString signatureLine(QelFormHarness& harness)
{
    return QelFormHarness::fileContents(harness.path(QStringLiteral("sig.txt")));
}

// Starts at first and goes round the focus ring until it is back at first. Only widgets that take
// Tab, are enabled and are visible in the window count. Buttons share the name "Button", so their
// "index" property is added, e.g. index 0 gives "Button(0)".
QStringList tabChainFrom(QWidget* first)
{
    // The widgets Tab visits, in order, as QWidget::focusNextPrevChild walks them.
    QStringList names;
    QWidget* widget = first;
    // A do-while, so that first itself is checked before the walk moves on.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(first->window()) && widget != first->window()) {
            const QVariant index = widget->property("index");
            names.append(index.isValid()
                             ? QStringLiteral("%1(%2)").arg(widget->objectName()).arg(index.toInt())
                             : widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}

} // namespace

// Each slot builds its own harness, so every case starts with a fresh temporary folder, a clock at
// 5 July 2026 12:00 and the stored event.
class QelFormEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void okAppliesAndSavesEdits();
    void okWithTextThatIsNotADate();
    void okWithAPastDate();
    void undoPutsTheRecordBack();
    void exitEndsWithoutSaving();
    void reset_data();
    void reset();
    void resetThatCannotDeleteKeepsRunning();
    void tabOrder();
    void focusSelectsTheText_data();
    void focusSelectsTheText();
    void enterAndEsc_data();
    void enterAndEsc();
    void aboutShowsTheAboutDialog();
};

void QelFormEditingTest::okAppliesAndSavesEdits()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();

    // Typed in another pattern on purpose: OK must parse it and write it back in the stored
    // pattern.
    harness.DateField()->setText(QStringLiteral("2026-07-08 12:00"));
    harness.SignatureField()->setPlainText(QStringLiteral("New\nsignature"));
    // Seconds are stored as "0", so this click turns them on, and the check at the end expects
    // "1".
    harness.check("ShowSecondsCheck")->click();
    QTest::mouseClick(harness.button(0), Qt::LeftButton);

    QCOMPARE(harness.DateField()->text(), QStringLiteral("July 8, 2026  12:00:00 PM"));
    // From the clock at 5 July 12:00 to 8 July 12:00 is exactly 3 days, so every smaller unit is
    // 0.
    QCOMPARE(window.windowTitle(), QStringLiteral("3 Days 0 Seconds To Go!"));
    // The signature file gets the signature followed by the title in brackets, with the platform's
    // line end from withLineEnd.
    QCOMPARE(signatureLine(harness),
             withLineEnd(QStringLiteral("New\nsignature (3 Days 0 Seconds To Go!)")));
    const QMap<QString, QString> stored = harness.storedSettings();
    QCOMPARE(stored.value(QStringLiteral("StartDate")),
             QStringLiteral("July 8, 2026  12:00:00 PM"));
    QCOMPARE(stored.value(QStringLiteral("Signature")), QStringLiteral("New\nsignature"));
    QCOMPARE(stored.value(QStringLiteral("ShowSeconds")), QStringLiteral("1"));
    // Polled, because the window need not be minimised the moment the click returns.
    QTRY_VERIFY(window.isMinimized());
}

void QelFormEditingTest::okWithTextThatIsNotADate()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();

    // Text that cannot be read as a date: OK still applies the other fields.
    harness.DateField()->setText(QStringLiteral("next Tuesday-ish"));
    harness.SignatureField()->setPlainText(QStringLiteral("Still applied"));
    // This unchecks hours, and the stored values below show that minutes go off with them.
    harness.check("ShowHoursCheck")->click();
    harness.button(0)->click();

    // The date stays, the box shows it again in the one pattern, everything else is applied.
    QCOMPARE(harness.DateField()->text(), QStringLiteral("July 6, 2026  2:03:00 PM"));
    // With only days shown, 1 day 2 hours 3 minutes reads as "1 Day".
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Day To Go!"));
    const QMap<QString, QString> stored = harness.storedSettings();
    QCOMPARE(stored.value(QStringLiteral("StartDate")), QStringLiteral("July 6, 2026  2:03:00 PM"));
    QCOMPARE(stored.value(QStringLiteral("Signature")), QStringLiteral("Still applied"));
    QCOMPARE(stored.value(QStringLiteral("ShowHours")), QStringLiteral("0"));
    QCOMPARE(stored.value(QStringLiteral("ShowMinutes")), QStringLiteral("0"));
}

void QelFormEditingTest::okWithAPastDate()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();

    // About 1 day 2 hours 30 minutes before the clock's 5 July 12:00, with hours and minutes shown
    // from the stored event.
    harness.DateField()->setText(QStringLiteral("July 4, 2026  9:30:00 AM"));
    harness.button(0)->click();

    // The time since the event, counted the same way.
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Day 2 Hours 30 Minutes To Go!"));
    QCOMPARE(harness.storedSettings().value(QStringLiteral("StartDate")),
             QStringLiteral("July 4, 2026  9:30:00 AM"));
}

void QelFormEditingTest::undoPutsTheRecordBack()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    const QByteArray before = harness.settingsBytes();
    QelForm& window = harness.startShown();
    const QString title = window.windowTitle();

    harness.DateField()->setText(QStringLiteral("January 1, 2030"));
    harness.SignatureField()->setPlainText(QStringLiteral("Edited"));
    harness.check("ShowHoursCheck")->click();
    // Once hours are off, the minutes box is unchecked too; the checks after Undo show it enabled
    // again.
    QVERIFY(!harness.check("ShowMinutesCheck")->isChecked());
    // Fails if the window has no timer named Timer1 or no tick comes within two seconds.
    QVERIFY(harness.nextSecond());
    // Between the edit and OK the timer keeps ticking on what is in force.
    QCOMPARE(window.windowTitle(), title);

    // Button 1 is Undo. It puts back the fields and boxes from the record in force and writes
    // nothing.
    harness.button(1)->click();
    QCOMPARE(harness.DateField()->text(), QStringLiteral("July 6, 2026  2:03:00 PM"));
    QCOMPARE(harness.SignatureField()->toPlainText(), QStringLiteral("Line one\nLine two"));
    QVERIFY(harness.check("ShowHoursCheck")->isChecked());
    QVERIFY(harness.check("ShowMinutesCheck")->isChecked());
    QVERIFY(harness.check("ShowMinutesCheck")->isEnabled());
    QVERIFY(!harness.check("ShowSecondsCheck")->isChecked());
    QVERIFY(harness.check("ShowSecondsCheck")->isEnabled());
    QCOMPARE(window.windowTitle(), title);
    // Compared byte for byte with the file before the window started, so any write by Undo would
    // show.
    QCOMPARE(harness.settingsBytes(), before);
    // Only OK minimises, as okAppliesAndSavesEdits checks.
    QVERIFY(!window.isMinimized());
}

void QelFormEditingTest::exitEndsWithoutSaving()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    const QByteArray before = harness.settingsBytes();
    harness.startShown();

    harness.SignatureField()->setPlainText(QStringLiteral("Never saved"));
    // Button 2 is Exit. programEnded counts calls of the endProgram hook the harness passes to the
    // window.
    harness.button(2)->click();
    QCOMPARE(harness.programEnded, 1);
    QCOMPARE(harness.settingsBytes(), before);
    // Exit asks nothing, even with an unsaved edit.
    QVERIFY(harness.messageBoxes.shown().isEmpty());
}

void QelFormEditingTest::reset_data()
{
    // The button the fake confirmation box reports as pressed.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // Whether the program should end and the settings file be gone.
    QTest::addColumn<bool>("ends");
    QTest::newRow("confirmed") << QMessageBox::Ok << true;
    QTest::newRow("cancelled") << QMessageBox::Cancel << false;
}

void QelFormEditingTest::reset()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ends);

    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    const QByteArray before = harness.settingsBytes();
    QelForm& window = harness.startShown();
    // Set before the double-click, because the box is shown during it.
    harness.messageBoxes.setNextAnswer(answer);

    auto* spot = window.findChild<QWidget*>(QStringLiteral("HiddenReset"));
    QVERIFY(spot);
    // The reset is reached only by double-clicking the widget named HiddenReset.
    QTest::mouseDClick(spot, Qt::LeftButton);

    QCOMPARE(harness.messageBoxes.shown().size(), 1);
    const FakeMessageBoxes::Shown& box = harness.messageBoxes.shown().first();
    QCOMPARE(box.title, QStringLiteral("Tarrowby"));
    QCOMPARE(box.text, QStringLiteral("Delete all settings and quit?"));
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(harness.programEnded, ends ? 1 : 0);
    if (ends) {
        QVERIFY(!QFile::exists(harness.settingsFile()));
        // The next start is a first run.
        QelForm& next = harness.start();
        // start() replaced the window, and with no settings file the new one counts the first
        // run's 30 days.
        QCOMPARE(next.windowTitle(), QStringLiteral("30 Days To Go!"));
    } else {
        // Cancel leaves the file exactly as it was.
        QCOMPARE(harness.settingsBytes(), before);
    }
}

void QelFormEditingTest::resetThatCannotDeleteKeepsRunning()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();
    // Where the settings file should be there is a folder, which the store cannot replace.
    harness.settingsFolder = harness.path(QStringLiteral("blocked"));
    // The folder takes the place of the settings file itself.
    QVERIFY(QDir().mkpath(harness.settingsFile()));
    harness.messageBoxes.setNextAnswer(QMessageBox::Ok);

    QTest::mouseDClick(window.findChild<QWidget*>(QStringLiteral("HiddenReset")), Qt::LeftButton);
    // Quitting now would tell the user the settings were gone.
    QCOMPARE(harness.programEnded, 0);
    // The status text is the line's tool tip, so it holds the whole path even where the line is
    // shortened; QVERIFY2 prints it on failure.
    QVERIFY2(harness.statusText().contains(harness.settingsFile()),
             qPrintable(harness.statusText()));
}

void QelFormEditingTest::tabOrder()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown(); // hours and minutes shown: every unit box is enabled

    // About is missing here: its focus policy has no Tab focus, as aboutShowsTheAboutDialog
    // checks.
    const QStringList expected = {
        QStringLiteral("Button(0)"),        QStringLiteral("Button(1)"),
        QStringLiteral("DateField"),        QStringLiteral("SignatureField"),
        QStringLiteral("SigFileField"),     QStringLiteral("Button(2)"),
        QStringLiteral("ShowHoursCheck"),   QStringLiteral("ShowMinutesCheck"),
        QStringLiteral("ShowSecondsCheck"), QStringLiteral("IconDisplay"),
        QStringLiteral("IconFileField"),
    };
    // The chain is read from the focus ring, then checked again below by real Tab presses from OK.
    QCOMPARE(tabChainFrom(harness.button(0)), expected);

    // Pressing Tab walks it: About is passed over.
    QCOMPARE(QApplication::focusWidget(), harness.button(0));
    // Each press goes to whichever widget holds focus, so every step depends on the one before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness.button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness.DateField());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness.SignatureField());
}

void QelFormEditingTest::focusSelectsTheText_data()
{
    QTest::addColumn<QString>("signature");
    // The position where the signature's selection ends.
    QTest::addColumn<int>("selected");
    // "Line one" and "Line two" are 8 characters each, plus the line break, so 17.
    QTest::newRow("short") << QStringLiteral("Line one\nLine two") << 17;
    // The 10000 characters are selected only up to 9999.
    QTest::newRow("longer than the selection") << QString(10000, u'x') << 9999;
}

void QelFormEditingTest::focusSelectsTheText()
{
    QFETCH(QString, signature);
    QFETCH(int, selected);

    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown();
    harness.SignatureField()->setPlainText(signature);

    // Tab focus is given, as it would be by pressing Tab, so the field selects its whole text.
    harness.DateField()->setFocus(Qt::TabFocusReason);
    QCOMPARE(harness.DateField()->selectedText(), harness.DateField()->text());
    // The signature's selection is read from its text cursor, starting at 0.
    harness.SignatureField()->setFocus(Qt::TabFocusReason);
    const QTextCursor cursor = harness.SignatureField()->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    QCOMPARE(cursor.selectionEnd(), selected);
}

void QelFormEditingTest::enterAndEsc_data()
{
    QTest::addColumn<QString>("focus");
    // The key is kept as an int and cast back to Qt::Key in enterAndEsc.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("Enter in the date box") << "DateField" << int(Qt::Key_Return) << "applied";
    QTest::newRow("keypad Enter on a check box")
        << "ShowHoursCheck" << int(Qt::Key_Enter) << "applied";
    // "Button" plus a digit picks a button by its index; the other names are object names.
    QTest::newRow("Enter on OK") << "Button0" << int(Qt::Key_Return) << "applied";
    // Unlike Enter elsewhere, Enter on Undo presses Undo.
    QTest::newRow("Enter on a focused Undo") << "Button1" << int(Qt::Key_Return) << "undone";
    QTest::newRow("Enter in the signature starts a line")
        << "SignatureField" << int(Qt::Key_Return) << "new line";
    // Esc ends the program wherever focus is, as Exit does.
    QTest::newRow("Esc in the date box") << "DateField" << int(Qt::Key_Escape) << "ended";
    QTest::newRow("Esc in the signature") << "SignatureField" << int(Qt::Key_Escape) << "ended";
    QTest::newRow("Esc on OK") << "Button0" << int(Qt::Key_Escape) << "ended";
}

void QelFormEditingTest::enterAndEsc()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);

    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    const QByteArray before = harness.settingsBytes();
    QelForm& window = harness.startShown();
    // The signature is edited first, so whether the edit reached the stored settings shows which
    // outcome happened.
    harness.SignatureField()->setPlainText(QStringLiteral("Edited"));

    // For "Button1" the last character's digit value is 1, which gives harness.button(1).
    QWidget* target = focus.startsWith(QLatin1String("Button"))
                          ? harness.button(focus.back().digitValue())
                          : window.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    // Makes sure the widget really took focus before the key is sent.
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    const QString signature = harness.SignatureField()->toPlainText();
    const QString stored = harness.storedSettings().value(QStringLiteral("Signature"));
    if (outcome == QLatin1String("applied")) {
        QCOMPARE(stored, QStringLiteral("Edited"));
        QCOMPARE(harness.programEnded, 0);
    } else if (outcome == QLatin1String("undone")) {
        QCOMPARE(signature, QStringLiteral("Line one\nLine two"));
        QCOMPARE(harness.settingsBytes(), before);
    } else if (outcome == QLatin1String("new line")) {
        // "Edited" has no line break, so one means Enter went into the text.
        QCOMPARE(signature.count(u'\n'), 1);
        QCOMPARE(harness.settingsBytes(), before);
        QCOMPARE(harness.programEnded, 0);
    } else {
        QCOMPARE(harness.programEnded, 1);
        QCOMPARE(harness.settingsBytes(), before);
    }
}

void QelFormEditingTest::aboutShowsTheAboutDialog()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();
    auto* about = window.findChild<QPushButton*>(QStringLiteral("About"));
    QVERIFY(about);
    // The ampersand makes Alt+A the button's shortcut.
    QCOMPARE(about->text(), QStringLiteral("&About"));
    QVERIFY(!(about->focusPolicy() & Qt::TabFocus));

    QTest::mouseClick(about, Qt::LeftButton);
    // showAbout is called with the window as the dialog's parent.
    QCOMPARE(harness.aboutShownOver, QList<QWidget*>{&window});
    // Out of the tab order, it is still at hand from the keyboard.
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    // Polled until the shortcut has delivered the second call.
    QTRY_COMPARE(harness.aboutShownOver.size(), 2);
}

QTEST_MAIN(QelFormEditingTest)
#include "qel_form_editing_test.moc"
