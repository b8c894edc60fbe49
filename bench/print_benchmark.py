#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Command-line benchmark: `tarrowby --print` against build/bench/minimal_print, a Qt Core
program that reads one settings file and prints one line, run alternately from the same settings
folder with no display, and compared as the ratio of their median wall times (target: at most
1.5). A status bar may run `--print` every second and a shell prompt before every line, so the
one-shot path must cost little more than any Qt Core program's start.

In the same rounds, a second start of the window while a first copy of the event runs (on Qt's
offscreen platform, as no display is needed): it hands over to the first copy, which brings its
window forward, and ends. It is compared with `--print` (target: at most 1.5), as it loads no
graphical library either: a menu entry or login script that starts the program again should end
as fast as printing the countdown.

Run by hand after a build:

    bench/print_benchmark.py [--build build] [--rounds 200]
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = 1.5
HANDOVER_TARGET = 1.5
HANDED_OVER = "already being counted down"

SETTINGS = """[General]
StartDate="July 5, 2027  6:30:00 PM"
Signature="I Can't Wait!"
Filename=/nonexistent/Vornak.txt
ShowHours=1
ShowMinutes=1
ShowSeconds=1
Icon=
"""


def printed(result):
    return bool(result.stdout)


def handed_over(result):
    return HANDED_OVER in result.stderr.decode(errors="replace")


def wall_time(argv, succeeded, env):
    start = time.perf_counter()
    result = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=False)
    elapsed = time.perf_counter() - start
    if result.returncode != 0 or not succeeded(result):
        sys.exit(f"{argv[0]} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
    return elapsed


def start_first_copy(program, env):
    """Starts the window of the event and waits until it holds the event's lock (so that no
    later start can take the event from it) and answers a second start."""
    first = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    locks = os.path.join(env["XDG_RUNTIME_DIR"], "tarrowby-*.lock")
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if first.poll() is not None:
            sys.exit(f"the first copy ended with {first.returncode}")
        if glob.glob(locks):
            second = subprocess.run([program], env=env, capture_output=True, check=False,
                                    timeout=30)
            if second.returncode == 0 and handed_over(second):
                return first
        time.sleep(0.05)
    first.terminate()
    sys.exit("the first copy never answered a second start")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=200)
    args = parser.parse_args()

    program = os.path.join(args.build, "tarrowby")
    floor = os.path.join(args.build, "bench", "minimal_print")
    for path in (program, floor):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing; build first")

    root = tempfile.mkdtemp(prefix="tarrowby-print-bench-")
    try:
        config = os.path.join(root, "config")
        os.makedirs(os.path.join(config, "Tarrowby"))
        with open(os.path.join(config, "Tarrowby", "tarrowby.conf"), "w") as f:
            f.write(SETTINGS)
        # No display: the printing modes must not need one.
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        # The window, where one runs, on the offscreen platform: the printing modes and a start
        # that hands over never look at it.
        env.update(HOME=root, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="offscreen")

        first = start_first_copy(program, env)
        programs = {"tarrowby --print": ([program, "--print"], printed),
                    "minimal_print": ([floor], printed),
                    "second start": ([program], handed_over)}
        times = {name: [] for name in programs}
        try:
            for name, run in programs.items():  # warm the page cache
                wall_time(*run, env)
            for _ in range(args.rounds):
                for name, run in programs.items():
                    times[name].append(wall_time(*run, env))
        finally:
            first.terminate()
            first.wait()
    finally:
        shutil.rmtree(root, ignore_errors=True)

    medians = {name: statistics.median(values) * 1000 for name, values in times.items()}
    ratio = medians["tarrowby --print"] / medians["minimal_print"]
    print(f"One-shot start: median of {args.rounds} runs each, alternating")
    print(f"tarrowby --print {medians['tarrowby --print']:.2f} ms, "
          f"floor {medians['minimal_print']:.2f} ms: ratio {ratio:.2f} "
          f"(target <= {TARGET}) {'met' if ratio <= TARGET else 'MISSED'}")
    handover = medians["second start"] / medians["tarrowby --print"]
    print(f"second start handed over {medians['second start']:.2f} ms, "
          f"tarrowby --print {medians['tarrowby --print']:.2f} ms: ratio {handover:.2f} "
          f"(target <= {HANDOVER_TARGET}) {'met' if handover <= HANDOVER_TARGET else 'MISSED'}")
    return 0 if ratio <= TARGET and handover <= HANDOVER_TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
