#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Tarrowby with its tests into build/ and runs every test; then
# does the same in build-asan/ under the sanitizers, with a short run of each fuzz target; then
# builds, tests and packages it on Debian 13 and Debian testing, each in a chroot of its own
# packages (scripts/release-test.sh), into build-trixie/ and build-forky/, while it cross-builds
# for Windows into build-windows/ and runs the Windows tests under Wine.
#
# What only a first run on a machine does goes on in the background from the start: Qt for
# Windows is compiled (about half an hour) while the chroots are downloaded, both kept in
# ~/.cache/tarrowby for later runs. Each phase's time is printed at the end.
# All of it in one block, which bash reads whole before it runs it: a change to this file during a
# run (a rebase, a checkout) does not reach that run.
{
set -euo pipefail
cd "$(dirname "$0")/.."

# Each background job in a process group of its own, so that a failure or a stop ends all of it.
set -m
started=$SECONDS
logs="$(mktemp -d)"
jobs_running=()
cleanup() {
    local job
    for job in "${jobs_running[@]}"; do
        kill -TERM -- "-$job" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$logs"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

clock() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}
timings=()
phase_name=""
phase_started=$started
# Ends the phase that runs and, given a name, starts the next.
phase() {
    if [[ -n "$phase_name" ]]; then
        timings+=("$(printf '%7s  %s' "$(clock $((SECONDS - phase_started)))" "$phase_name")")
    fi
    phase_name="${1:-}"
    phase_started=$SECONDS
    if [[ -n "$phase_name" ]]; then
        echo "== $phase_name (at $(clock $((SECONDS - started))))"
    fi
}

# background NAME LOG NICENESS COMMAND...: COMMAND runs in the background at a lower priority,
# which leaves the foreground's builds and tests their pace.
background() {
    local name="$1" log="$2" niceness="$3"
    shift 3
    (
        begun=$SECONDS
        # Nothing in the background reads the terminal: a read from there would stop the job
        # (SIGTTIN), as it does the package installs of a chroot run through sudo's terminal.
        nice -n "$niceness" "$@" </dev/null >"$log" 2>&1
        echo "$name: ready after $(clock $((SECONDS - begun)))" >>"$log"
    ) &
    jobs_running+=($!)
    echo "== In the background: $name (log $log)"
}

# forget PID: a job that has ended is no longer stopped at the end.
forget() {
    local others=() other
    for other in "${jobs_running[@]}"; do
        [[ "$other" == "$1" ]] || others+=("$other")
    done
    jobs_running=("${others[@]}")
}

# await NAME LOG PID: waits for a background job; a failed one fails the run with its log.
await() {
    local name="$1" log="$2" job="$3" status=0
    wait "$job" || status=$?
    forget "$job"
    if ((status != 0)); then
        echo "FAILED in the background: $name (status $status); its log:"
        cat "$log"
        exit 1
    fi
    tail -n 1 "$log"
    timings+=("$(printf '%7s  %s' "$(sed -n 's/.*ready after //p' "$log" | tail -n 1)" "$name (background)")")
}

# The chroots need root, and the releases' runs ask for it from the background long after the
# start: sudo asks for the password here, once, and remembers it until the run ends.
scripts/keep-sudo.sh $$

phase "Packages for the tests and the Windows build"
scripts/install-deps.sh test windows

# On CI, transparent huge pages for every process while the run lasts (scripts/huge-pages.sh),
# put back however it ends; a user's run leaves the machine's settings as they are.
if [[ "${CI:-}" == true ]]; then
    if [[ "$(id -u)" == 0 ]]; then
        scripts/huge-pages.sh $$ &
    else
        sudo -n scripts/huge-pages.sh $$ &
    fi
    jobs_running+=($!)
fi

# Qt for Windows is the longest task on a first run, and what the Windows part waits for: below
# the foreground's builds and tests (a tenth of their share of the processor), but above the
# releases' builds, so that it ends in time for the Windows tests to run while the releases'
# tests do, both mostly waiting.
# It holds a lock while it compiles, which the releases' tests wait for (below).
qt_lock="$logs/qt.lock"
: >"$qt_lock"
background "Qt for Windows" "$logs/qt.log" 10 flock "$qt_lock" scripts/windows/build-qt.sh
qt_job=$!

# Debian 13 and testing, each in its chroot, side by side, in the background from the start: the
# chroot is made (on a first run), then the program built and tested there. Making a chroot mostly
# waits for the network and the disk, so it shares Qt's priority: below that, behind Qt's
# compiler, it took most of an hour where it needs minutes. The releases' builds fill what the
# foreground and Qt leave of the processor. Their tests wait until the foreground's suites are
# done, whose timings they would disturb, and until Qt is built: a shell starting in a test takes
# the processor from Qt's compiler, which the Windows part waits for, and then the run would end
# with the Windows tests alone, where now they run beside the releases' tests, as on every later
# run. The foreground holds its lock until its suites end; the jobs share its open file, so the
# lock goes with the foreground's unlock, or with the run.
foreground_lock="$logs/foreground.lock"
exec {foreground_lock_fd}>"$foreground_lock"
flock --exclusive "$foreground_lock_fd"
releases=(trixie forky)
release_jobs=()
for release in "${releases[@]}"; do
    (
        begun=$SECONDS
        set +e
        nice -n 10 scripts/debian-release.sh prepare "$release" </dev/null >"$logs/$release.log" 2>&1
        status=$?
        echo "$(clock $((SECONDS - begun)))" >"$logs/$release.chroot-time"
        if ((status != 0)); then
            echo "$release: FAILED to make the chroot (status $status); its log:"
            sed "s/^/$release: /" "$logs/$release.log"
        else
            scripts/release-test.sh "$release" build </dev/null 2>&1 | sed -u "s/^/$release: /"
            status=${PIPESTATUS[0]}
        fi
        if ((status == 0)); then
            flock --shared "$foreground_lock" true
            flock --shared "$qt_lock" true
            scripts/release-test.sh "$release" check </dev/null 2>&1 | sed -u "s/^/$release: /"
            status=${PIPESTATUS[0]}
        fi
        echo "$(clock $((SECONDS - begun)))" >"$logs/$release.time"
        exit "$status"
    ) &
    release_jobs+=($!)
    jobs_running+=($!)
    echo "== In the background: Debian $release: chroot, build, tests and packages" \
        "(chroot's log $logs/$release.log)"
done

# Every build here keeps its compiler's results in ~/.cache/tarrowby, for the next run, in
# whatever folder that run's checkout is. The depend mode costs a first build next to nothing.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby/ccache" CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true CCACHE_DEPEND=true

phase "Build"
# Debug information of line tables and functions alone (-g1): a backtrace keeps its files and lines,
# and the compiler does a fifth less work than for full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build --parallel

phase "Tests"
ctest --test-dir build --output-on-failure --timeout 600

# The same suite again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, plus
# a short run of each fuzz target (labelled "fuzz").
phase "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
# At -O1 with line tables alone, as the sanitizers' authors advise: the reports keep their files and
# lines, and the compiler does a third less work than for full debug information. Without the
# benchmarks, whose timings mean nothing under the sanitizers; the build above compiles them.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DTARROWBY_SANITIZE=ON -DTARROWBY_FUZZ=ON -DTARROWBY_BUILD_BENCHMARKS=OFF
cmake --build build-asan --parallel

phase "Tests with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzz runs"
# A hand-edited settings value can make Qt ask for more memory than any machine has; Qt copes when
# the allocation fails, as it does outside the sanitizer, so here too huge requests fail instead
# of stopping the run. Leaks reported inside Qt, fontconfig and the other system libraries are
# theirs and suppressed by name in the suppressions file; ours still fail the run.
(
    export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:max_allocation_size_mb=2048"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
    ctest --test-dir build-asan --output-on-failure --timeout 600
)
echo "== Fuzz runs"
sed -n -E 's/^[0-9]+\/[0-9]+ Test: (.*fuzzer)$/\1/p; s/^(Done [0-9]+ runs in [0-9]+ second\(s\))$/  \1/p' \
    build-asan/Testing/Temporary/LastTest.log
flock --unlock "$foreground_lock_fd"

# Windows, from this machine, with the Qt for Windows built above: the program, its zip and the
# tests are cross-built, and the tests run under Wine.
phase "Waiting for Qt for Windows"
await "Qt for Windows" "$logs/qt.log" "$qt_job"
phase "Build and test for Windows"
scripts/windows-build.sh --test

phase "Waiting for Debian 13 and testing"
failed=()
for index in "${!releases[@]}"; do
    wait "${release_jobs[$index]}" || failed+=("${releases[$index]}")
    forget "${release_jobs[$index]}"
    timings+=("$(printf '%7s  %s' "$(cat "$logs/${releases[$index]}.chroot-time" 2>/dev/null)" \
        "Debian ${releases[$index]}: chroot (background)")")
    timings+=("$(printf '%7s  %s' "$(cat "$logs/${releases[$index]}.time" 2>/dev/null)" \
        "Debian ${releases[$index]}: chroot, build, tests and packages (background)")")
done
if ((${#failed[@]} > 0)); then
    echo "FAILED: Debian ${failed[*]} (the lines that start with its name)"
    exit 1
fi

phase
echo "== Times (minutes:seconds)"
printf '%s\n' "${timings[@]}"
printf '%7s  %s\n' "$(clock $((SECONDS - started)))" "In all"
exit
}
