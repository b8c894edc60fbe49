// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A stored signature file name that cannot be read: the window counts down to the stored
// event, writes no file and saves nothing over the settings until the user says so.

#include "qel_form_harness.h"
#include "support/line_end.h"
#include "support/temporary_folder_gone.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace tarrowby;

class QelFormUnreadFileTest : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFileNameKeepsTheEvent_data();
    void unreadableFileNameKeepsTheEvent();
};

void QelFormUnreadFileTest::unreadableFileNameKeepsTheEvent_data()
{
    QTest::addColumn<bool>("temporaryFolder");

    QTest::newRow("as it comes") << true;
#ifndef Q_OS_WIN
    QTest::newRow("no temporary folder") << false;
#endif
}

void QelFormUnreadFileTest::unreadableFileNameKeepsTheEvent()
{
    QFETCH(bool, temporaryFolder);

    QelFormHarness harness;
    // Hand-edited: a list of four billion entries, which Qt cannot decode.
    const QByteArray unreadable = "Filename=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)";
    QVERIFY(QDir().mkpath(QFileInfo(harness.settingsFile()).path()));
    {
        QFile file(harness.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nStartDate=\"January 1, 2030  9:00:00 AM\"\nSignature=Mine\n" +
                   unreadable + "\nShowHours=0\nShowMinutes=0\nShowSeconds=0\nIcon=\n");
    }
    const QByteArray stored = harness.settingsBytes();
    QVERIFY(QDir().mkpath(harness.path(QStringLiteral("scratch"))));
    std::optional<TemporaryFolderGone> gone;
    if (!temporaryFolder)
        gone.emplace(harness.path(QStringLiteral("scratch")), false);

    // Three seconds untouched: the user's event counts, and nothing is written anywhere.
    QelForm& window = harness.start();
    for (int second = 0; second < 3; ++second)
        QVERIFY(harness.nextSecond());
    QCOMPARE(window.windowTitle(), QStringLiteral("1276 Days To Go!"));
    QCOMPARE(harness.settingsBytes(), stored);
    QVERIFY(QDir(harness.homePath()).isEmpty());
    QVERIFY(harness.SigFileField()->toPlainText().isEmpty());
    QVERIFY2(harness.statusText().contains(QStringLiteral("cannot be read")),
             qPrintable(harness.statusText()));

    // OK without a file name saves the rest, and the stored name as it stands.
    harness.SignatureField()->setPlainText(QStringLiteral("Changed"));
    harness.button(0)->click();
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Signature")),
             QStringLiteral("Changed"));
    QVERIFY(harness.settingsBytes().contains(unreadable + '\n'));
    QVERIFY(QDir(harness.homePath()).isEmpty());

    // Until the user names a file: it is written, and saved.
    const QString sigFile = harness.path(QStringLiteral("sig.txt"));
    harness.SigFileField()->setPlainText(sigFile);
    harness.button(0)->click();
    QCOMPARE(harness.fileContents(sigFile),
             withLineEnd(QStringLiteral("Changed (1276 Days To Go!)")));
    QCOMPARE(harness.storedSettings().value(QStringLiteral("Filename")), sigFile);
    QVERIFY(harness.statusText().isEmpty());
}

QTEST_MAIN(QelFormUnreadFileTest)
#include "qel_form_unread_file_test.moc"
