#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Command-line benchmark: `tarrowby --print` against build/bench/minimal_print, a Qt Core
program that reads one settings file and prints one line, run alternately from the same settings
folder with no display, and compared as the ratio of their median wall times (target: at most
1.5). A status bar may run `--print` every second and a shell prompt before every line, so the
one-shot path must cost little more than any Qt Core program's start.

Run by hand after a build:

    bench/print_benchmark.py [--build build] [--rounds 200]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = 1.5

SETTINGS = """[General]
StartDate="July 5, 2027  6:30:00 PM"
Signature="I Can't Wait!"
Filename=/nonexistent/Vornak.txt
ShowHours=1
ShowMinutes=1
ShowSeconds=1
Icon=
"""


def wall_time(argv, env):
    start = time.perf_counter()
    result = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=False)
    elapsed = time.perf_counter() - start
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"{argv[0]} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
    return elapsed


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
        env.update(HOME=root, XDG_CONFIG_HOME=config)

        programs = {"tarrowby --print": [program, "--print"], "minimal_print": [floor]}
        times = {name: [] for name in programs}
        for name, argv in programs.items():  # warm the page cache
            wall_time(argv, env)
        for _ in range(args.rounds):
            for name, argv in programs.items():
                times[name].append(wall_time(argv, env))
    finally:
        shutil.rmtree(root, ignore_errors=True)

    medians = {name: statistics.median(values) * 1000 for name, values in times.items()}
    ratio = medians["tarrowby --print"] / medians["minimal_print"]
    print(f"One-shot start: median of {args.rounds} runs each, alternating")
    print(f"tarrowby --print {medians['tarrowby --print']:.2f} ms, "
          f"floor {medians['minimal_print']:.2f} ms: ratio {ratio:.2f} "
          f"(target <= {TARGET}) {'met' if ratio <= TARGET else 'MISSED'}")
    return 0 if ratio <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
