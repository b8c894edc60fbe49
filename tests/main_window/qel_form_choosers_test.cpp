// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop/default_icon.h"
#include "qel_form_harness.h"
#include "support/line_end.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarrowby;

namespace {

// A record whose signature file is old.txt in the harness folder and whose icon is the given path.
// The icon defaults to empty, meaning no icon file.
QMap<QString, QString> storedEvent(const QelFormHarness& harness, const QString& icon = {})
{
    return harness.storedRecord(
        {{QStringLiteral("Filename"), harness.path(QStringLiteral("old.txt"))},
         {QStringLiteral("Icon"), icon}});
}

// A real modal dialog, shown and closed, as the file dialog would be. As it closes, the window
// manager makes the window active again, and Qt hands the focus back to the box that had it.
void showAModalDialog(QWidget* window)
{
    // The dialog is parented to window, so it is modal to it, and closing it hands activation back
    // to window.
    QDialog dialog(window);
    // This timer runs inside exec's loop: it waits until the dialog is active, then accepts it,
    // ending exec.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.accept();
    });
    dialog.exec();
    // The offscreen platform has no window manager to do it.
    // (Until then the window counts as active already, for the dialog it owns.)
    window->activateWindow();
    // Waits until the window is active again, so the focus has returned to the box before the fake
    // file dialog returns.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

} // namespace

class QelFormChoosersTest : public QObject
{
    Q_OBJECT

private slots:
    void focusOpensTheDialogOnceAfterTheFocusEvent_data();
    void focusOpensTheDialogOnceAfterTheFocusEvent();
    void tabbingOnFromTheSignatureOpensSaveAs();
    void newSignatureFileThenUndo();
    void cancelledSignatureDialogKeepsTheFile();
    void unwritableSignatureFileIsShownUntilItCanBeWritten();
    void ticksGoOnWhileADialogIsOpen();
    void iconChosen();
    void iconDialogCancelled_data();
    void iconDialogCancelled();
    void fileThatIsNotAPicture();
    void undoWithAnIconThatCanNoLongerBeRead();
};

void QelFormChoosersTest::focusOpensTheDialogOnceAfterTheFocusEvent_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byClickingThePicture");
    QTest::newRow("signature file") << "SigFileField" << false;
    QTest::newRow("icon file") << "IconFileField" << false;
    QTest::newRow("icon picture clicked") << "IconFileField" << true;
}

// A chooser box can be reached by focus or by clicking the icon picture. The dialog must open only
// after the focus event has returned, and only once, even though closing the modal dialog hands
// the focus back to the box.
void QelFormChoosersTest::focusOpensTheDialogOnceAfterTheFocusEvent()
{
    QFETCH(QString, box);
    QFETCH(bool, byClickingThePicture);

    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();
    // Each time the fake file dialog opens, a real modal dialog is shown and closed, so focus
    // leaves the window and comes back as it would with a real file dialog.
    harness.dialogs.setWhileOpen([&window] { showAModalDialog(&window); });
    // With no answer set, the fake file dialog counts as cancelled, and a cancelled icon chooser
    // asks whether to use the default icon; No leaves everything unchanged.
    harness.messageBoxes.setNextAnswer(QMessageBox::No);

    if (byClickingThePicture)
        QTest::mouseClick(harness.IconDisplay(), Qt::LeftButton);
    else
        window.findChild<QWidget*>(box)->setFocus(Qt::MouseFocusReason);
    // Not inside the focus event: once it is over.
    QVERIFY(harness.dialogs.opened().isEmpty());

    // The dialog opens from a queued call, so QTRY waits for the event loop to reach it.
    QTRY_COMPARE(harness.dialogs.opened().size(), 1);
    const bool signature = box == QLatin1String("SigFileField");
    QCOMPARE(harness.dialogs.opened().first().kind,
             signature ? FakeFileDialogs::Kind::SignatureFile : FakeFileDialogs::Kind::IconFile);
    // The signature chooser opens on the current file. The icon chooser gets an empty name,
    // because storedEvent stored no icon.
    QCOMPARE(harness.dialogs.opened().first().fileName,
             signature ? harness.path(QStringLiteral("old.txt")) : QString());
    // After a chooser closes, the focus moves on to button 0.
    QTRY_COMPARE(QApplication::focusWidget(), harness.button(0));
    // The focus that came back to the box as the dialog closed opened nothing more: a second
    // dialog would have been queued behind the first.
    QCoreApplication::processEvents();
    // Two rounds of events give a wrongly queued second dialog the chance to open before the count
    // is checked.
    QCoreApplication::processEvents();
    QCOMPARE(harness.dialogs.opened().size(), 1);
}

void QelFormChoosersTest::tabbingOnFromTheSignatureOpensSaveAs()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown();
    const QString chosen = harness.path(QStringLiteral("new.txt"));
    harness.dialogs.setNextAnswer(chosen);

    harness.SignatureField()->setFocus(Qt::TabFocusReason);
    // Tab moves the focus out of the signature, onto the signature-file box, whose focus opens
    // Save As.
    QTest::keyClick(harness.SignatureField(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), harness.button(0));
    QCOMPARE(harness.dialogs.opened().size(), 1);
    // The answer from the fake dialog is now in the box.
    QCOMPARE(harness.SigFileField()->toPlainText(), chosen);
    // Tab moved on rather than going into the signature.
    QCOMPARE(harness.SignatureField()->toPlainText(), QStringLiteral("Sig"));
}

void QelFormChoosersTest::newSignatureFileThenUndo()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown();
    const QString chosen = harness.path(QStringLiteral("new.txt"));
    harness.dialogs.setNextAnswer(chosen);

    harness.SigFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.SigFileField()->toPlainText(), chosen);
    // Undo (button 1) does not bring back old.txt, because the dialog wrote the chosen name into
    // the record at once.
    harness.button(1)->click();
    QCOMPARE(harness.SigFileField()->toPlainText(), chosen);

    // Written there from the next tick on, before any OK; the settings keep the old name.
    QVERIFY(!QFile::exists(chosen));
    // The file is only written by the next tick.
    QVERIFY(harness.nextSecond());
    // The written text is the signature, followed by the countdown title in parentheses and the
    // platform's line end.
    QCOMPARE(QelFormHarness::fileContents(chosen),
             withLineEnd(QStringLiteral("Sig (1 Day To Go!)")));
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Filename")),
             harness.path(QStringLiteral("old.txt")));

    // The stored settings take the new name only at OK.
    harness.button(0)->click();
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Filename")), chosen);
}

// The fake dialog has no answer set, so it returns as cancelled, and the box keeps old.txt.
void QelFormChoosersTest::cancelledSignatureDialogKeepsTheFile()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown();

    harness.SigFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.dialogs.opened().size(), 1);
    QCOMPARE(harness.SigFileField()->toPlainText(), harness.path(QStringLiteral("old.txt")));
    QTRY_COMPARE(QApplication::focusWidget(), harness.button(0));
}

void QelFormChoosersTest::unwritableSignatureFileIsShownUntilItCanBeWritten()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.startShown();
    QCOMPARE(harness.statusText(), QString());
    const QString unwritable = harness.path(QStringLiteral("no such folder/sig.txt"));
    harness.dialogs.setNextAnswer(unwritable);
    harness.SigFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.SigFileField()->toPlainText(), unwritable);

    // A path in a folder that does not exist cannot be written. The next tick then puts the path
    // in the status line.
    QVERIFY(harness.nextSecond());
    QVERIFY2(harness.statusText().contains(unwritable), qPrintable(harness.statusText()));

    harness.dialogs.setNextAnswer(harness.path(QStringLiteral("fine.txt")));
    harness.SigFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.SigFileField()->toPlainText(), harness.path(QStringLiteral("fine.txt")));
    // Once a writable file is chosen, the next tick writes it and clears the status line.
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.statusText(), QString());
}

void QelFormChoosersTest::ticksGoOnWhileADialogIsOpen()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    harness.storeSettings({{QStringLiteral("ShowHours"), QStringLiteral("1")},
                           {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
                           {QStringLiteral("ShowSeconds"), QStringLiteral("1")}});
    QelForm& window = harness.startShown();
    QString titleWhileOpen;
    // While the dialog is open, the fake clock moves one second on. qWaitFor processes events
    // until the window's tick has updated the title, showing the countdown keeps running under the
    // modal dialog.
    harness.dialogs.setWhileOpen([&] {
        harness.clock.advanceMilliseconds(1000);
        QVERIFY(QTest::qWaitFor(
            [&] { return window.windowTitle().contains(QLatin1String("59 Seconds")); }));
        titleWhileOpen = window.windowTitle();
    });

    harness.IconFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.dialogs.opened().size(), 1);
    // The title is captured while the dialog is open; it shows one second fewer than a whole day.
    QCOMPARE(titleWhileOpen, QStringLiteral("23 Hours 59 Minutes 59 Seconds To Go!"));
}

void QelFormChoosersTest::iconChosen()
{
    QelFormHarness harness;
    harness.storeSettings(storedEvent(harness));
    QelForm& window = harness.startShown();
    const QString picture = harness.writePicture(QStringLiteral("red.png"), Qt::red);
    harness.dialogs.setNextAnswer(picture);

    // Once the picture has been chosen, the display button shows it straight away, with no message
    // box, while the window icon keeps the default until OK.
    harness.IconFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.IconFileField()->toPlainText(), picture);
    // Icons are compared through imageOf, so that equal pixels count as equal, whatever QIcon
    // object holds them.
    const QImage red = QelFormHarness::imageOf(QIcon(picture));
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()), red);
    QVERIFY(harness.messageBoxes.shown().isEmpty());
    // The window icon follows at OK.
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), QelFormHarness::imageOf(DefaultIcon()));
    harness.button(0)->click();
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), red);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Icon")), picture);
}

void QelFormChoosersTest::iconDialogCancelled_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes: the built-in icon") << QMessageBox::Yes;
    QTest::newRow("No: nothing changes") << QMessageBox::No;
}

// Cancelling the icon dialog asks "Use Default Icon?". Yes empties the box and shows the default
// icon; No keeps the stored picture. Either way, the window icon changes only at OK, and the
// setting follows.
void QelFormChoosersTest::iconDialogCancelled()
{
    QFETCH(QMessageBox::StandardButton, answer);

    QelFormHarness harness;
    const QString picture = harness.writePicture(QStringLiteral("blue.png"), Qt::blue);
    harness.storeSettings(storedEvent(harness, picture));
    QelForm& window = harness.startShown();
    const QImage blue = QelFormHarness::imageOf(QIcon(picture));
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), blue);
    harness.messageBoxes.setNextAnswer(answer);

    harness.IconFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.messageBoxes.shown().size(), 1);
    // The dialog opened on the stored icon file.
    QCOMPARE(harness.dialogs.opened().first().fileName, picture);
    const FakeMessageBoxes::Shown& box = harness.messageBoxes.shown().first();
    QCOMPARE(box.title, QStringLiteral("Choose Icon"));
    QCOMPARE(box.text, QStringLiteral("Use Default Icon?"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QTRY_COMPARE(QApplication::focusWidget(), harness.button(0));

    const bool yes = answer == QMessageBox::Yes;
    const QImage expected = yes ? QelFormHarness::imageOf(DefaultIcon()) : blue;
    QCOMPARE(harness.IconFileField()->toPlainText(), yes ? QString() : picture);
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()), expected);
    // Before OK the window icon is still the stored blue picture, whatever the answer was.
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), blue);

    harness.button(0)->click();
    QCOMPARE(QelFormHarness::imageOf(window.windowIcon()), expected);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Icon")), yes ? QString() : picture);
}

// A file that cannot be read as a picture still goes into the box. The button keeps showing the
// previous picture, and no message box appears.
void QelFormChoosersTest::fileThatIsNotAPicture()
{
    QelFormHarness harness;
    const QString picture = harness.writePicture(QStringLiteral("blue.png"), Qt::blue);
    harness.storeSettings(storedEvent(harness, picture));
    harness.startShown();
    const QString notAPicture = harness.path(QStringLiteral("notes.ico"));
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("These are notes, not an icon.\n");
    file.close();
    harness.dialogs.setNextAnswer(notAPicture);

    harness.IconFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.IconFileField()->toPlainText(), notAPicture);
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()),
             QelFormHarness::imageOf(QIcon(picture)));
    QVERIFY(harness.messageBoxes.shown().isEmpty());
}

void QelFormChoosersTest::undoWithAnIconThatCanNoLongerBeRead()
{
    QelFormHarness harness;
    const QString picture = harness.writePicture(QStringLiteral("blue.png"), Qt::blue);
    harness.storeSettings(storedEvent(harness, picture));
    harness.startShown();
    // writePicture returns the path it wrote to, which becomes the fake dialog's next answer.
    harness.dialogs.setNextAnswer(harness.writePicture(QStringLiteral("red.png"), Qt::red));
    harness.IconFileField()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(harness.IconFileField()->toPlainText(), harness.path(QStringLiteral("red.png")));
    const QImage red = QelFormHarness::imageOf(harness.IconDisplay()->icon());

    // The dialog wrote the new name into the record at once, so Undo goes back to it; once the
    // file is gone, the button keeps the picture it shows.
    QVERIFY(QFile::remove(harness.path(QStringLiteral("red.png"))));
    // Undo returns to red.png, whose name was already written into the record. The file is gone,
    // so it cannot be read again, and the button keeps the red image it already showed.
    harness.button(1)->click();
    QCOMPARE(harness.IconFileField()->toPlainText(), harness.path(QStringLiteral("red.png")));
    QCOMPARE(QelFormHarness::imageOf(harness.IconDisplay()->icon()), red);
}

QTEST_MAIN(QelFormChoosersTest)
#include "qel_form_choosers_test.moc"
