#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Watch benchmark: how often `tarrowby --print --watch` wakes up, counted as the voluntary
context switches of all its threads (each sleep that ends is one) over the same 30 s for three
events at once, shown in days alone, with hours and with seconds, beside the floors measured in
the same run: build/bench/minimal_watch idling in its event loop, and printing a line each
second. Targets: at most 3 wake-ups with days alone and with hours, and with seconds at most 1.2
times the floor that prints each second. The top bar runs one watch per event all day.

Then, with days alone, how long a new date saved to the settings takes to show, over a few
saves (target: within a second, as the window's ticks are).

Run by hand after a build:

    bench/watch_wakeups.py [--build build] [--seconds 30] [--saves 5]
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WAKEUP_TARGET = 3
SECONDS_TARGET = 1.2
SHOW_TARGET = 1.0

SETTINGS = """[General]
StartDate="{date}"
Signature="I Can't Wait!"
Filename=/nonexistent/Vornak.txt
ShowHours={hours}
ShowMinutes={seconds}
ShowSeconds={seconds}
Icon=
"""


def write_settings(config, name, date, hours, seconds):
    """Writes the file as the program's store does: a new file put in the old one's place."""
    folder = os.path.join(config, "Tarrowby")
    os.makedirs(folder, exist_ok=True)
    temporary = os.path.join(folder, f".{name}.new")
    with open(temporary, "w") as f:
        f.write(SETTINGS.format(date=date, hours=int(hours), seconds=int(seconds)))
    os.replace(temporary, os.path.join(folder, f"{name}.conf"))


def switches(pid):
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(path) as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


class Watched:
    """A process whose output lines are collected with the time each came."""

    def __init__(self, argv, env):
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append((time.monotonic(), line.rstrip("\n")))

    def wait_for_line(self, count, timeout=10):
        deadline = time.monotonic() + timeout
        while len(self.lines) < count:
            if time.monotonic() > deadline or self.process.poll() is not None:
                sys.exit(f"{self.process.args}: no line {count} ({self.process.poll()})")
            time.sleep(0.01)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--saves", type=int, default=5)
    args = parser.parse_args()

    program = os.path.join(args.build, "tarrowby")
    floor = os.path.join(args.build, "bench", "minimal_watch")
    for path in (program, floor):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing; build first")

    root = tempfile.mkdtemp(prefix="tarrowby-watch-bench-")
    running = []
    try:
        config = os.path.join(root, "config")
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(HOME=root, XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8")
        kinds = {"days alone": (False, False), "with hours": (True, False),
                 "with seconds": (True, True)}
        for number, (hours, seconds) in enumerate(kinds.values()):
            write_settings(config, f"event{number}", "December 31, 2099  11:00:00 PM", hours,
                           seconds)
        watches = {kind: Watched([program, "--name", f"event{number}", "--print", "--watch"],
                                 env) for number, kind in enumerate(kinds)}
        floors = {"floor, idle": Watched([floor, "idle"], env),
                  "floor, a line each second": Watched([floor, "seconds"], env)}
        running = [*watches.values(), *floors.values()]
        for watched in running:
            watched.wait_for_line(1)
        # Start-up is over once the floor that prints each second has printed twice.
        floors["floor, a line each second"].wait_for_line(2)
        before = {watched: switches(watched.process.pid) for watched in running}
        time.sleep(args.seconds)
        woken = {watched: switches(watched.process.pid) - before[watched] for watched in running}

        print(f"Wake-ups over {args.seconds:.0f} s (voluntary context switches, all threads)")
        each_second = woken[floors["floor, a line each second"]]
        for name, watched in floors.items():
            print(f"  {name}: {woken[watched]}")
        for kind, watched in watches.items():
            count = woken[watched]
            if kind == "with seconds":
                ratio = count / max(each_second, 1)
                verdict = "met" if ratio <= SECONDS_TARGET else "MISSED"
                print(f"  tarrowby --print --watch, {kind}: {count}, ratio {ratio:.2f} to the "
                      f"floor that prints each second (target <= {SECONDS_TARGET}) {verdict}")
            else:
                verdict = "met" if count <= WAKEUP_TARGET else "MISSED"
                print(f"  tarrowby --print --watch, {kind}: {count} "
                      f"(target <= {WAKEUP_TARGET}) {verdict}")

        # A new date saved for the event shown in days alone: the time until its line comes.
        days = watches["days alone"]
        delays = []
        for save in range(args.saves):
            count = len(days.lines)
            saved = time.monotonic()
            write_settings(config, "event0", f"December {30 - save}, 2098  11:00:00 PM", False,
                           False)
            days.wait_for_line(count + 1)
            delays.append(days.lines[count][0] - saved)
            time.sleep(0.2)
        slowest = max(delays)
        print(f"A new date shows after {statistics.median(delays) * 1000:.1f} ms (median of "
              f"{args.saves}), {slowest * 1000:.1f} ms at most (target <= {SHOW_TARGET:.0f} s) "
              f"{'met' if slowest <= SHOW_TARGET else 'MISSED'}")
    finally:
        for watched in running:
            watched.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
