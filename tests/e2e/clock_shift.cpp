// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The wall clock of the end-to-end runs, preloaded into the program under test (LD_PRELOAD):
// TARROWBY_E2E_CLOCK="<seconds since the epoch>" stands the clock still there, "@<seconds>"
// starts it there and lets it run on. The monotonic clocks stay real, so timers keep ticking.
// Timers on the wall clock (timerfd) keep to the shifted clock: a time set on one is a time of
// that clock, so that a program whose clock stands past a time it sets sees the timer end at once.
//
// With TARROWBY_E2E_CLOCK_CONTROL naming a file, SIGUSR1 sets the clock anew from that file
// (written in the form of TARROWBY_E2E_CLOCK) as if the system's clock had been set: each timer
// on the wall clock that asked to hear of that (TFD_TIMER_CANCEL_ON_SET) is cancelled, and its
// next read fails with ECANCELED, as the kernel's own do.
//
// It answers calls from the moment the process is loaded, even from inside the
// AddressSanitizer runtime as that starts, when nothing else is ready: so it reads the real time
// by a raw system call and never allocates, locks or looks up a symbol.

// The C library's checked inline read() would clash with the one defined below.
#undef _FORTIFY_SOURCE

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/timerfd.h>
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

// False for text that is not [@]<seconds>.
bool parse(const char* text, Setting& setting)
{
    setting = {Mode::Fixed, 0};
    const char* digit = text;
    if (*digit == '@') {
        setting.mode = Mode::Moving;
        ++digit;
    }
    if (*digit == '\0')
        return false;
    for (; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9' || setting.seconds > INT64_MAX / 10 / NanosecondsPerSecond)
            return false;
        setting.seconds = setting.seconds * 10 + (*digit - '0');
    }
    return true;
}

Setting readSetting()
{
    const char* text = std::getenv("TARROWBY_E2E_CLOCK");
    if (text == nullptr)
        return {};
    Setting setting;
    if (!parse(text, setting))
        refuse(text);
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

// The timers on the wall clock, by descriptor + 1 (0: a free slot), with whether each wants to
// hear of the clock being set and whether it has been since.
constexpr int TimerSlots = 16;
std::atomic<int> g_timers[TimerSlots];
std::atomic<bool> g_cancelOnSet[TimerSlots];
std::atomic<bool> g_cancelled[TimerSlots];

int timerSlot(int descriptor)
{
    for (int slot = 0; slot < TimerSlots; ++slot) {
        if (g_timers[slot].load(std::memory_order_acquire) == descriptor + 1)
            return slot;
    }
    return -1;
}

void forgetTimer(int descriptor)
{
    if (const int slot = timerSlot(descriptor); slot >= 0)
        g_timers[slot].store(0, std::memory_order_release);
}

void keepTimer(int descriptor)
{
    for (int slot = 0; slot < TimerSlots; ++slot) {
        int free = 0;
        if (g_timers[slot].compare_exchange_strong(free, descriptor + 1,
                                                   std::memory_order_acq_rel)) {
            g_cancelOnSet[slot].store(false, std::memory_order_release);
            g_cancelled[slot].store(false, std::memory_order_release);
            return;
        }
    }
}

// A moment of the shifted clock as a moment of the real one, for the kernel.
timespec realMoment(const timespec& shifted)
{
    constexpr timespec AtOnce = {0, 1}; // long past, and not zero, which would disarm the timer
    constexpr timespec Never = {std::numeric_limits<time_t>::max(), 0};
    const Setting now = setting();
    if (now.mode == Mode::Real)
        return shifted;
    // Beyond what nanoseconds since the epoch hold (2262), as is the kernel's clock.
    if (shifted.tv_sec >= INT64_MAX / NanosecondsPerSecond)
        return Never;
    if (now.mode == Mode::Fixed) {
        // A clock that stands still never reaches a later moment.
        return nanoseconds(shifted) <= now.seconds * NanosecondsPerSecond ? AtOnce : Never;
    }
    timespec ignored{};
    wallTime(CLOCK_REALTIME, &ignored); // fixes the offset, if no call has yet
    std::int64_t real = 0;
    if (__builtin_sub_overflow(nanoseconds(shifted), g_offset.load(std::memory_order_acquire),
                               &real))
        return Never;
    return real <= 0 ? AtOnce : fromNanoseconds(real);
}

// SIGUSR1: the clock set anew from the control file, as if the system's clock were set.
const char* g_controlFile = nullptr;

void setClock(int)
{
    const int savedErrno = errno;
    char text[32] = {};
    const auto descriptor =
        static_cast<int>(syscall(SYS_openat, AT_FDCWD, g_controlFile, O_RDONLY | O_CLOEXEC));
    if (descriptor >= 0) {
        const auto length = syscall(SYS_read, descriptor, text, sizeof text - 1);
        syscall(SYS_close, descriptor);
        for (auto end = length > 0 ? length : 0; end > 0 && (text[end - 1] == '\n'); --end)
            text[end - 1] = '\0';
    }
    Setting wanted;
    if (descriptor >= 0 && parse(text, wanted)) {
        setting(); // read from the environment first, so that it never overrides this later
        timespec real{};
        realTime(CLOCK_REALTIME, &real);
        g_seconds.store(wanted.seconds, std::memory_order_relaxed);
        g_offset.store(wanted.seconds * NanosecondsPerSecond - nanoseconds(real),
                       std::memory_order_release);
        g_mode.store(static_cast<int>(wanted.mode), std::memory_order_release);
        for (int slot = 0; slot < TimerSlots; ++slot) {
            const int timer = g_timers[slot].load(std::memory_order_acquire) - 1;
            if (timer < 0 || !g_cancelOnSet[slot].load(std::memory_order_acquire))
                continue;
            // Ended at once, so that the program's poll sees it; its read tells of the cancel.
            g_cancelled[slot].store(true, std::memory_order_release);
            const itimerspec atOnce = {{0, 0}, {0, 1}};
            syscall(SYS_timerfd_settime, timer, TFD_TIMER_ABSTIME, &atOnce, nullptr);
        }
    }
    errno = savedErrno;
}

__attribute__((constructor)) void listenForClockSettings()
{
    g_controlFile = std::getenv("TARROWBY_E2E_CLOCK_CONTROL");
    if (g_controlFile == nullptr)
        return;
    struct sigaction action = {};
    action.sa_handler = setClock;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

// The read of a timer cancelled by setClock(), which has no other way to fail as the kernel's.
bool takeCancel(int descriptor)
{
    const int slot = timerSlot(descriptor);
    return slot >= 0 && g_cancelled[slot].exchange(false, std::memory_order_acq_rel);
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

__attribute__((visibility("default"))) int timerfd_create(clockid_t clock, int flags) noexcept
{
    const auto descriptor = static_cast<int>(syscall(SYS_timerfd_create, clock, flags));
    if (descriptor >= 0) {
        forgetTimer(descriptor);
        if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_ALARM)
            keepTimer(descriptor);
    }
    return descriptor;
}

__attribute__((visibility("default"))) int
timerfd_settime(int descriptor, int flags, const itimerspec* value, itimerspec* old) noexcept
{
    const int slot = timerSlot(descriptor);
    if (slot < 0 || value == nullptr)
        return static_cast<int>(syscall(SYS_timerfd_settime, descriptor, flags, value, old));
    g_cancelOnSet[slot].store((flags & TFD_TIMER_CANCEL_ON_SET) != 0, std::memory_order_release);
    g_cancelled[slot].store(false, std::memory_order_release);
    itimerspec real = *value;
    const bool disarms = value->it_value.tv_sec == 0 && value->it_value.tv_nsec == 0;
    if ((flags & TFD_TIMER_ABSTIME) != 0 && !disarms)
        real.it_value = realMoment(value->it_value);
    return static_cast<int>(syscall(SYS_timerfd_settime, descriptor, flags, &real, old));
}

__attribute__((visibility("default"))) ssize_t read(int descriptor, void* buffer, size_t size)
{
    const auto result = static_cast<ssize_t>(syscall(SYS_read, descriptor, buffer, size));
    if (takeCancel(descriptor)) {
        errno = ECANCELED;
        return -1;
    }
    return result;
}

__attribute__((visibility("default"))) ssize_t __read_chk(int descriptor, void* buffer, size_t size,
                                                          size_t)
{
    return read(descriptor, buffer, size);
}

} // extern "C"
