// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system/clock_jump_notice.h"

#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace tarrowby;

class ClockJumpNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOfTheClockSetAndOfAResume();
};

void ClockJumpNoticeTest::tellsOfTheClockSetAndOfAResume()
{
    int jumps = 0;
    const ClockJumpNotice notice([&jumps] { ++jumps; });
#if defined(Q_OS_WIN)
    // Wine without a display has no window system, and so no top-level window of any kind.
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr)
        QSKIP("no top-level window can be made here");
    DestroyWindow(probe);
    QVERIFY(notice.isWatching());
    // What Windows broadcasts when the system time is set, and when the machine resumes.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    QTRY_COMPARE(jumps, 1);
    SendMessageTimeoutW(HWND_BROADCAST, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0,
                        SMTO_ABORTIFHUNG, 5000, &answer);
    QTRY_COMPARE(jumps, 2);
#elif defined(Q_OS_LINUX)
    // The kernel took the timer that it cancels when the clock is set. Setting the clock to see
    // it would set it for the whole machine.
    QVERIFY(notice.isWatching());
    QCOMPARE(jumps, 0);
#else
    QVERIFY(!notice.isWatching());
#endif
}

QTEST_GUILESS_MAIN(ClockJumpNoticeTest)
#include "clock_jump_notice_test.moc"
