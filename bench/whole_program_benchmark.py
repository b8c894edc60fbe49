#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Whole-program benchmark: build/tarrowby against build/bench/minimal_window, a Qt Widgets
program that shows one minimised window and writes one file, both measured in the same run on
the same private X display (Xvfb and IceWM), and compared as ratios:

- time from start to the first signature file (target: at most 1.3 times the floor's),
- peak memory, VmHWM (at most 1.3 times),
- CPU time over a minute of ticking with the seconds shown, against the floor setting its title
  once a second (at most 1.5 times);
- and in the same minute, the CPU time of `tarrowby --print --watch` printing the same countdown,
  against the window's own (at most 1.0 times: the command line idles as the window does).

Run by hand after a build (scripts/install-deps.sh bench installs what it needs):

    bench/whole_program_benchmark.py [--build build] [--rounds 10] [--seconds 60] [--language de]
"""

import argparse
import glob
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2e_support as e2e  # noqa: E402

TARGETS = {"start-up": 1.3, "peak memory": 1.3, "CPU time": 1.5, "watch CPU": 1.0}


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for {pid}")


def cpu_ns(pid):
    """CPU time of every thread of the process, in nanoseconds (finer than the clock ticks of
    /proc/<pid>/stat, which matters over a minute of a mostly idle program)."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def settled(program):
    """Waits until the window manager has the window, then a moment for the start to finish."""
    program.window(timeout=20)
    time.sleep(1.0)


def start_once(session, argv, written, name):
    if os.path.exists(written):
        os.remove(written)
    started = time.perf_counter()
    process = session.spawn(argv, log=f"{name}.log")
    while not (os.path.exists(written) and os.path.getsize(written) > 0):
        if process.poll() is not None:
            raise RuntimeError(f"{name} ended with {process.returncode}:\n{session.log(name)}")
        time.sleep(0.0005)
    elapsed = time.perf_counter() - started
    program = e2e.Program(session, process, name)
    settled(program)
    memory = peak_memory_kib(process.pid)
    program.stop()
    return elapsed, memory


def ratio_line(what, ours, floor, unit, fmt):
    ratio = ours / floor if floor else float("inf")
    target = TARGETS[what]
    verdict = "met" if ratio <= target else "MISSED"
    print(f"{what:12} tarrowby {fmt(ours)} {unit}, floor {fmt(floor)} {unit}: "
          f"ratio {ratio:.2f} (target <= {target}) {verdict}")
    return ratio <= target


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--signature-folder", default=None,
                        help="where the signature file goes (default: the temporary home); "
                             "a tmpfs folder such as /dev/shm takes the disk out of the CPU time")
    parser.add_argument("--floor-label", action="store_true",
                        help="give the floor's window one line of text, to tell how much of the "
                             "difference is fonts and text layout")
    parser.add_argument("--language", default=None,
                        help="run both programs in a session of this language, such as de, so "
                             "that the program loads its translation and Qt's")
    args = parser.parse_args()
    tarrowby = os.path.abspath(os.path.join(args.build, "tarrowby"))
    floor = os.path.abspath(os.path.join(args.build, "bench", "minimal_window"))
    for program in (tarrowby, floor):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: build first (cmake --build {args.build})")

    with e2e.Session(tarrowby) as session:
        if args.language:
            session.env.update(LANGUAGE=args.language, LANG=f"{args.language}.UTF-8")
            del session.env["LC_ALL"]
        folder = args.signature_folder or session.home
        signature = os.path.join(folder, f"tarrowby-bench-{os.getpid()}.txt")
        floor_file = session.path("floor.txt")
        # Seconds shown, so that the title changes every second, as the floor's does.
        e2e.write_settings(session.settings_path(), {
            "StartDate": "December 25, 2031  6:30:00 PM",
            "Signature": "I Can't Wait!",
            "Filename": signature,
            "ShowHours": "1",
            "ShowMinutes": "1",
            "ShowSeconds": "1",
            "Icon": "",
        })
        floor_argv = [floor, floor_file] + (["--label"] if args.floor_label else [])
        runs = {"tarrowby": ([tarrowby], signature), "floor": (floor_argv, floor_file)}

        # One run each to fill the page cache and settle the settings, not measured. It is also
        # tarrowby's first run in this home, which lays the window's controls out once to learn
        # their size (loading the fonts); the runs measured remember it, as on a desktop.
        for name, (argv, written) in runs.items():
            start_once(session, argv, written, name)

        times = {name: [] for name in runs}
        memory = {name: [] for name in runs}
        for round_number in range(args.rounds):
            order = list(runs) if round_number % 2 == 0 else list(reversed(runs))
            for name in order:
                elapsed, peak = start_once(session, *runs[name], name)
                times[name].append(elapsed)
                memory[name].append(peak)

        print(f"Start-up and memory: median of {args.rounds} starts each, alternating")
        ok = ratio_line("start-up", statistics.median(times["tarrowby"]),
                        statistics.median(times["floor"]), "ms", lambda s: f"{s * 1000:.1f}")
        ok &= ratio_line("peak memory", statistics.median(memory["tarrowby"]),
                         statistics.median(memory["floor"]), "MiB", lambda k: f"{k / 1024:.1f}")

        # Both tick side by side for the same minute, so that they share whatever else the
        # machine is doing.
        ours = e2e.Program(session, session.spawn([tarrowby], log="tarrowby.log"), "tarrowby")
        theirs = e2e.Program(session, session.spawn(floor_argv + ["--tick"], log="floor.log"),
                             "floor")
        watch = session.spawn([tarrowby, "--print", "--watch"], log="watch.log")
        settled(ours)
        settled(theirs)
        before = cpu_ns(ours.pid), cpu_ns(theirs.pid), cpu_ns(watch.pid)
        time.sleep(args.seconds)
        after = cpu_ns(ours.pid), cpu_ns(theirs.pid), cpu_ns(watch.pid)
        if not (ours.running() and theirs.running() and watch.poll() is None):
            sys.exit("a program ended during the CPU measurement")
        used = [(a - b) / 1e6 for a, b in zip(after, before)]
        print(f"CPU time over {args.seconds:.0f} s of ticking")
        ok &= ratio_line("CPU time", used[0], used[1], "ms", lambda ms: f"{ms:.1f}")
        watch_ratio = used[2] / used[0] if used[0] else float("inf")
        watch_ok = watch_ratio <= TARGETS["watch CPU"]
        print(f"{'watch CPU':12} tarrowby --print --watch {used[2]:.1f} ms, window {used[0]:.1f} ms: "
              f"ratio {watch_ratio:.2f} (target <= {TARGETS['watch CPU']}) "
              f"{'met' if watch_ok else 'MISSED'}")
        ok &= watch_ok
        os.remove(signature)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
