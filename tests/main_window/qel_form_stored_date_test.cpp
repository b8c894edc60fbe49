// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/date_functions.h"
#include "qel_form_harness.h"
#include "support/date_languages.h"
#include "support/line_end.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tarrowby;

class QelFormStoredDateTest : public QObject
{
    Q_OBJECT

private slots:
    void dateSavedInAnyLanguage_data();
    void dateSavedInAnyLanguage();
    void dateNoLanguageReads();
    void dateSavedByTheWindow_data();
    void dateSavedByTheWindow();
};

void QelFormStoredDateTest::dateSavedInAnyLanguage_data()
{
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("reader");
    for (const QString& saver : DateSavingLanguages) {
        for (const QString& reader : DateReadingLanguages)
            QTest::addRow("%s read in %s", qPrintable(saver), qPrintable(reader))
                << saver << reader;
    }
}

void QelFormStoredDateTest::dateSavedInAnyLanguage()
{
    QFETCH(QString, saver);
    QFETCH(QString, reader);

    // Saved by the window of a session in one language, read by one in another.
    QelFormHarness harness;
    const DateValue event = at(2026, 8, 4, 18, 30);
    harness.storeSettings(
        harness.storedRecord({{QStringLiteral("StartDate"), Format(event, QLocale(saver))},
                              {QStringLiteral("ShowHours"), QStringLiteral("1")}}));
    harness.locale = QLocale(reader);
    QelForm& window = harness.start();

    QCOMPARE(window.windowTitle(), QStringLiteral("30 Days 6 Hours To Go!"));
    QCOMPARE(harness.fileContents(harness.path(QStringLiteral("sig.txt"))),
             withLineEnd(QStringLiteral("Sig (30 Days 6 Hours To Go!)")));
    // The box shows it in the reader's own words, which the next save keeps.
    QCOMPARE(harness.DateField()->text(), Format(event, harness.locale));
    QVERIFY(harness.statusText().isEmpty());
}

void QelFormStoredDateTest::dateNoLanguageReads()
{
    QelFormHarness harness;
    const QString sigFile = harness.path(QStringLiteral("sig.txt"));
    const QString unread = QStringLiteral("Smarch 5, 2027  6:30:00 PM");
    harness.storeSettings(harness.storedRecord({{QStringLiteral("StartDate"), unread}}));
    {
        QFile earlier(sigFile);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(withLineEnd(QByteArray("Sig (3 Days To Go!)")));
    }
    QelForm& window = harness.start();
    QVERIFY(harness.nextSecond());

    // No countdown from the zero date: the title says what is wrong, the file keeps its line.
    QCOMPARE(window.windowTitle(), QStringLiteral("The event date cannot be read"));
    QCOMPARE(harness.fileContents(sigFile), withLineEnd(QStringLiteral("Sig (3 Days To Go!)")));
    QCOMPARE(harness.DateField()->text(), unread);
    QVERIFY2(harness.statusText().contains(QStringLiteral("\"%1\" cannot be read").arg(unread)),
             qPrintable(harness.statusText()));

    // OK with the box as it is applies the rest, and keeps the stored text, not the zero date.
    harness.SignatureField()->setPlainText(QStringLiteral("Changed"));
    harness.button(0)->click();
    QCOMPARE(harness.storedSettings().value(QStringLiteral("StartDate")), unread);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Signature")),
             QStringLiteral("Changed"));
    QCOMPARE(harness.DateField()->text(), unread);
    QCOMPARE(harness.fileContents(sigFile), withLineEnd(QStringLiteral("Sig (3 Days To Go!)")));

    // Until the user sets a date.
    harness.DateField()->setText(QStringLiteral("July 8, 2026"));
    harness.button(0)->click();
    QCOMPARE(window.windowTitle(), QStringLiteral("3 Days To Go!"));
    QCOMPARE(harness.fileContents(sigFile), withLineEnd(QStringLiteral("Changed (3 Days To Go!)")));
    QCOMPARE(harness.storedSettings().value(QStringLiteral("StartDate")),
             QStringLiteral("July 8, 2026  12:00:00 AM"));
    QVERIFY(harness.statusText().isEmpty());
}

void QelFormStoredDateTest::dateSavedByTheWindow_data()
{
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("title");

    // "listopad" is October in Croatian, November in Polish and Czech: 5 October is 92 days
    // after the harness's clock, 5 November 123.
    const QString october = QStringLiteral("92 Days To Go!");
    const QString november = QStringLiteral("123 Days To Go!");
    for (const char* reader : {"pl_PL", "cs_CZ", "C", "en_US", "de_DE", "hr_HR"})
        QTest::addRow("Croatian read in %s", reader) << "hr_HR" << reader << october;
    for (const char* saver : {"pl_PL", "cs_CZ"}) {
        for (const char* reader : {"hr_HR", "C", "pl_PL"})
            QTest::addRow("%s read in %s", saver, reader) << saver << reader << november;
    }
}

// The date typed in the saver's own words and applied with OK, then the window of a session in
// another language: the same day, which it shows in its own words and saves again on OK.
void QelFormStoredDateTest::dateSavedByTheWindow()
{
    QFETCH(QString, saver);
    QFETCH(QString, reader);
    QFETCH(QString, title);

    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord());
    harness.locale = QLocale(saver);
    harness.start();
    harness.DateField()->setText(QStringLiteral("listopad 5, 2026"));
    harness.button(0)->click();
    QCOMPARE(harness.window().windowTitle(), title);

    harness.locale = QLocale(reader);
    QelForm& window = harness.start();
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(harness.statusText().isEmpty());
    const QString shown = harness.DateField()->text();
    harness.button(0)->click();
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(harness.storedSettings().value(QStringLiteral("StartDate")), shown);
    QCOMPARE(harness.fileContents(harness.path(QStringLiteral("sig.txt"))),
             withLineEnd(QStringLiteral("Sig (%1)").arg(title)));
}

QTEST_MAIN(QelFormStoredDateTest)
#include "qel_form_stored_date_test.moc"
