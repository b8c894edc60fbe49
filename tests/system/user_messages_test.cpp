// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "support/fake_line_output.h"
#include "system/user_messages.h"

#include <QTest>

using namespace tarrowby;

class UserMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void languageLoadedOnceBeforeTheFirstLine();
    void nothingToTellLoadsNoLanguage();
};

void UserMessagesTest::languageLoadedOnceBeforeTheFirstLine()
{
    FakeLineOutput err;
    QString language = QStringLiteral("English");
    int loads = 0;
    // The loader counts its calls and switches `language`, so the expected output shows each
    // line's text was built after loading: a line put together first would read "English".
    UserMessages messages(err, [&] {
        ++loads;
        language = QStringLiteral("Deutsch");
    });

    // Each line is put together after the language is in place, and written whole.
    messages.tell([&] { return QStringLiteral("first in %1").arg(language); });
    messages.tell([&] { return QStringLiteral("second in %1").arg(language); });
    QCOMPARE(err.written, QByteArray("first in Deutsch\nsecond in Deutsch\n"));
    // The second line finds the language in place and loads it no more.
    QCOMPARE(loads, 1);

    // Asking directly once a line has loaded it calls the loader no more either.
    messages.loadLanguage();
    QCOMPARE(loads, 1);
}

void UserMessagesTest::nothingToTellLoadsNoLanguage()
{
    FakeLineOutput err;
    int loads = 0;
    UserMessages messages(err, [&] { ++loads; });
    // A ready-made text needs no language, so `loads` stays zero.
    messages.tellAsIs(QStringLiteral("as it is"));
    QCOMPARE(loads, 0);
    QCOMPARE(err.written, QByteArray("as it is\n"));
}

QTEST_GUILESS_MAIN(UserMessagesTest)
#include "user_messages_test.moc"
