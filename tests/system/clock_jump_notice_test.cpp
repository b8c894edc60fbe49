// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system/clock_jump_notice.h"

#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <sys/timerfd.h>
#endif

using namespace tarrowby;

class ClockJumpNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOfTheClockSetAndOfAResume();
    void sleepsWhateverTheClockSays();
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

void ClockJumpNoticeTest::sleepsWhateverTheClockSays()
{
#if defined(Q_OS_LINUX)
    // ctest runs this a second time with the end-to-end runs' clock preload, which stands the
    // clock past 2200 and lets the test set it (clock_jump_notice_far_clock_test).
    int jumps = 0;
    const ClockJumpNotice notice([&jumps] { ++jumps; });
    QVERIFY(notice.isWatching());
    const auto* notifier = notice.findChild<QSocketNotifier*>();
    QVERIFY(notifier);
    const auto farAhead = [notifier] {
        itimerspec left = {};
        return ::timerfd_gettime(int(notifier->socket()), &left) == 0 &&
               left.it_value.tv_sec > time_t(50) * 365 * 24 * 3600;
    };
    // A timer set to a moment the clock has passed would end at once, and keep ending.
    QVERIFY(farAhead());

    const QString control = qEnvironmentVariable("TARROWBY_E2E_CLOCK_CONTROL");
    if (control.isEmpty())
        return;
    // The clock set back to 2026: told once, and asleep again after.
    QFile file(control);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write("@1783245600\n") > 0);
    file.close();
    QCOMPARE(std::raise(SIGUSR1), 0);
    QTRY_COMPARE(jumps, 1);
    QVERIFY(farAhead());
#else
    QSKIP("the timer that sleeps until the clock is set is Linux's");
#endif
}

QTEST_GUILESS_MAIN(ClockJumpNoticeTest)
#include "clock_jump_notice_test.moc"
