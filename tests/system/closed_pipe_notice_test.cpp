// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system/closed_pipe_notice.h"

#include <QTemporaryFile>
#include <QTest>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace tarrowby;

namespace {

bool openPipe(int ends[2])
{
#ifdef Q_OS_WIN
    return ::_pipe(ends, 4096, _O_BINARY) == 0;
#else
    return ::pipe(ends) == 0;
#endif
}

void closeEnd(int end)
{
#ifdef Q_OS_WIN
    ::_close(end);
#else
    ::close(end);
#endif
}

} // namespace

class ClosedPipeNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void readerClosing();
    void notAPipe();
};

void ClosedPipeNoticeTest::readerClosing()
{
    int ends[2];
    QVERIFY(openPipe(ends));
    int calls = 0;
    ClosedPipeNotice notice(ends[1], [&calls] { ++calls; });
    QVERIFY(notice.isWatching());

    // While the reader is there, nothing.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);

    closeEnd(ends[0]);
    QTRY_COMPARE(calls, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    closeEnd(ends[1]);
}

void ClosedPipeNoticeTest::notAPipe()
{
    // A file (or a terminal) that reads as readable means nothing about a reader.
    QTemporaryFile file;
    QVERIFY(file.open());
    const ClosedPipeNotice notice(int(file.handle()), [] { QFAIL("called for a file"); });
    QVERIFY(!notice.isWatching());
}

QTEST_GUILESS_MAIN(ClosedPipeNoticeTest)
#include "closed_pipe_notice_test.moc"
