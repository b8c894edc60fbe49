#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Top-bar benchmark: two headless GNOME Shells side by side, over the same seconds. One shows
Tarrowby's countdown with seconds through the extension (the shell's clock as it comes, without
seconds); the floor shows the shell's own clock with seconds (`clock-show-seconds`) and no
Tarrowby. Compared is the CPU time of the first shell and the extension's child, `tarrowby
--print --watch`, against the CPU time of the floor shell (target: at most 1.5 times). Both
shells carry the tests' Eval helper, which does nothing once enabled, so that the benchmark can
see each ready before it measures.

Run by hand after a build (scripts/install-deps.sh test installs the shell):

    bench/gnome_shell_benchmark.py [--build build] [--seconds 30] [--rounds 1]
"""

import argparse
import os
import re
import statistics
import sys
import time
from datetime import datetime, timedelta, timezone

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gnome_shell"))
import shell_session  # noqa: E402
from shell_session import ShellSession, children_of, e2e  # noqa: E402
from whole_program_benchmark import cpu_ns  # noqa: E402

TARGET = 1.5
UUID = "tarrowby@example.org"
# Hours, minutes and seconds, apart by the shell's ratio sign and direction marks.
CLOCK_WITH_SECONDS = r"\d\d\D{1,3}\d\d\D{1,3}\d\d$"
# The start of a shell costs a few CPU seconds; the measured seconds begin after that.
SETTLE_SECONDS = 5


def tree(pid):
    """pid and every process below it."""
    found = [pid]
    for child, _ in children_of(pid):
        found += tree(child)
    return found


def tree_cpu(pid):
    return {member: cpu_ns(member) for member in tree(pid)}


def used(before, after):
    """CPU time the processes used between two readings; a process that came or went counts
    with what it used while it was seen."""
    return sum(after[pid] - before.get(pid, 0) for pid in after) / 1e9


def start_indicator(program, extension):
    session = ShellSession(program, extension, UUID)
    session.write_event("tarrowby", datetime.now(timezone.utc) + timedelta(days=30, hours=5))
    session.start()
    session.wait_for_state(shell_session.ENABLED)

    def showing():
        line = session.top_bar().get(UUID, {}).get("line")
        return line and e2e.countdown_seconds(line) is not None and line.endswith("Seconds To Go!")
    e2e.wait_for("the countdown with seconds in the top bar", showing, timeout=30)
    return session


def start_floor(program, extension):
    session = ShellSession(program, extension, UUID)
    session.gsettings("org.gnome.shell", "enabled-extensions",
                      repr([shell_session.EVAL_HELPER]))
    session.gsettings("org.gnome.desktop.interface", "clock-show-seconds", "true")
    session.start()
    clock = "imports.ui.main.panel.statusArea.dateMenu._clockDisplay.text"
    e2e.wait_for("the clock with seconds in the top bar",
                 lambda: re.search(CLOCK_WITH_SECONDS, session.eval(clock) or ""),
                 timeout=30)
    assert session.top_bar() == {}, "the floor shell shows the extension"
    return session


def measure(program, extension, seconds):
    with start_indicator(program, extension) as indicator, \
            start_floor(program, extension) as floor:
        time.sleep(SETTLE_SECONDS)
        before = (tree_cpu(indicator.shell.pid), tree_cpu(floor.shell.pid))
        time.sleep(seconds)
        after = (tree_cpu(indicator.shell.pid), tree_cpu(floor.shell.pid))
        watches = indicator.children()
        assert len(watches) == 1, f"the extension runs {watches}"
        child = watches[0][0]
        child_seconds = (after[0].get(child, 0) - before[0].get(child, 0)) / 1e9
        return used(before[0], after[0]), child_seconds, used(before[1], after[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--rounds", type=int, default=1)
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.build, "tarrowby"))
    extension = os.path.abspath(os.path.join(args.build, "src", "gnome_shell", UUID))
    for path in (program, os.path.join(extension, "metadata.json")):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build first (cmake --build {args.build})")

    ratios = []
    for round_number in range(1, args.rounds + 1):
        indicator, child, floor = measure(program, extension, args.seconds)
        ratio = indicator / floor
        ratios.append(ratio)
        print(f"round {round_number}: over {args.seconds:.0f} s, the shell with the indicator "
              f"and its child used {indicator:.3f} s of CPU (the child {child:.3f} s), the shell "
              f"with its own seconds clock {floor:.3f} s: ratio {ratio:.2f}")
    ratio = statistics.median(ratios)
    verdict = "within" if ratio <= TARGET else "OVER"
    print(f"CPU ratio, indicator with seconds against the shell's own seconds clock: "
          f"{ratio:.2f} ({verdict} the target of {TARGET})")
    return 0 if ratio <= TARGET else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as error:
        sys.exit(f"FAIL: {error}")
