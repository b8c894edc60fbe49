// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The wall clock of the end-to-end runs, preloaded into the program under test (LD_PRELOAD):
// TARROWBY_E2E_CLOCK="<seconds since the epoch>" stands the clock still there, "@<seconds>"
// starts it there and lets it run on. The monotonic clocks stay real, so timers keep ticking.
//
// It answers calls from the moment the process is loaded, even from inside the
// AddressSanitizer runtime as that starts, when nothing else is ready: so it reads the real time
// by a raw system call and never allocates, locks or looks up a symbol.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t Unset = INT64_MIN;

enum class Mode { Real, Fixed, Moving };

struct Setting
{
    Mode mode = Mode::Real;
    std::int64_t seconds = 0;
};

// Filled in by whichever call comes first; every call reads the same environment, so a race
// between threads only ever stores the same values twice.
std::atomic<int> g_mode{-1};
std::atomic<std::int64_t> g_seconds{0};
// Fake minus real time, fixed at the first call of a moving clock.
std::atomic<std::int64_t> g_offset{Unset};

[[noreturn]] void refuse(const char* text)
{
    static const char prefix[] = "clock_shift: TARROWBY_E2E_CLOCK is not [@]<seconds>: ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    written = write(STDERR_FILENO, text, length);
    written = write(STDERR_FILENO, "\n", 1);
    _exit(125);
}

Setting readSetting()
{
    const char* text = std::getenv("TARROWBY_E2E_CLOCK");
    if (text == nullptr)
        return {};
    Setting setting{Mode::Fixed, 0};
    const char* digit = text;
    if (*digit == '@') {
        setting.mode = Mode::Moving;
        ++digit;
    }
    if (*digit == '\0')
        refuse(text);
    for (; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9' || setting.seconds > INT64_MAX / 10 / NanosecondsPerSecond)
            refuse(text);
        setting.seconds = setting.seconds * 10 + (*digit - '0');
    }
    return setting;
}

Setting setting()
{
    int mode = g_mode.load(std::memory_order_acquire);
    if (mode < 0) {
        const Setting read = readSetting();
        g_seconds.store(read.seconds, std::memory_order_relaxed);
        mode = static_cast<int>(read.mode);
        g_mode.store(mode, std::memory_order_release);
    }
    return {static_cast<Mode>(mode), g_seconds.load(std::memory_order_relaxed)};
}

std::int64_t nanoseconds(const timespec& time)
{
    return std::int64_t(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec;
}

timespec fromNanoseconds(std::int64_t value)
{
    return {static_cast<time_t>(value / NanosecondsPerSecond),
            static_cast<long>(value % NanosecondsPerSecond)};
}

int realTime(clockid_t clock, timespec* time)
{
    return static_cast<int>(syscall(SYS_clock_gettime, clock, time));
}

bool isWallClock(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

int wallTime(clockid_t clock, timespec* time)
{
    const Setting now = setting();
    if (now.mode == Mode::Fixed) {
        *time = {static_cast<time_t>(now.seconds), 0};
        return 0;
    }
    if (const int status = realTime(clock, time); status != 0 || now.mode == Mode::Real)
        return status;
    std::int64_t offset = g_offset.load(std::memory_order_acquire);
    if (offset == Unset) {
        const std::int64_t wanted = now.seconds * NanosecondsPerSecond - nanoseconds(*time);
        // The first thread to get here sets the offset; the others take it.
        if (g_offset.compare_exchange_strong(offset, wanted, std::memory_order_acq_rel))
            offset = wanted;
    }
    *time = fromNanoseconds(nanoseconds(*time) + offset);
    return 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int clock_gettime(clockid_t clock, timespec* time) noexcept
{
    return isWallClock(clock) ? wallTime(clock, time) : realTime(clock, time);
}

__attribute__((visibility("default"))) int timespec_get(timespec* time, int base) noexcept
{
    if (base != TIME_UTC || wallTime(CLOCK_REALTIME, time) != 0)
        return 0;
    return base;
}

__attribute__((visibility("default"))) int gettimeofday(timeval* time, void*) noexcept
{
    timespec now{};
    if (const int status = wallTime(CLOCK_REALTIME, &now); status != 0)
        return status;
    time->tv_sec = now.tv_sec;
    time->tv_usec = now.tv_nsec / 1000;
    return 0;
}

__attribute__((visibility("default"))) time_t time(time_t* result) noexcept
{
    timespec now{};
    if (wallTime(CLOCK_REALTIME, &now) != 0)
        return static_cast<time_t>(-1);
    if (result != nullptr)
        *result = now.tv_sec;
    return now.tv_sec;
}

} // extern "C"
