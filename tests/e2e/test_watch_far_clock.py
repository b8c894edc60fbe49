#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""--watch sleeps whatever the wall clock says: with the clock past 2200 it takes no CPU time
between its lines, and it still wakes at once when the clock is set back and prints the line of
the new time."""

import calendar
import os
import signal
import time

import e2e_support as e2e

FAR_CLOCK = "2201-01-01 10:00:00"
NEAR_CLOCK = "2026-07-05 10:00:00"


def cpu_seconds(pid):
    """The process's CPU time so far, user and system, all threads."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def stays_asleep(process, seconds, budget=0.05):
    """Fails as soon as the process has used more than budget of the time it had; returns after
    seconds."""
    start, used_before = time.monotonic(), cpu_seconds(process.pid)
    while (elapsed := time.monotonic() - start) < seconds:
        used = cpu_seconds(process.pid) - used_before
        assert process.poll() is None, f"the watch ended with status {process.returncode}"
        assert used <= budget * max(elapsed, 1), \
            f"the watch used {used:.2f} s of CPU in {elapsed:.1f} s"
        time.sleep(0.1)


def test(session):
    e2e.write_settings(session.settings_path(), {
        "StartDate": "December 31, 2201  11:00:00 PM",
        "Signature": "Anna",
        "Filename": session.path("sig.txt"),
        "ShowHours": "0",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    control = session.path("clock")
    with e2e.Watch(session, **e2e.fixed_clock(FAR_CLOCK, moving=True),
                   TARROWBY_E2E_CLOCK_CONTROL=control) as watch:
        # The line of 2201 proves the clock stands there for the watch.
        e2e.wait_for("the first line", lambda: watch.lines() == ["364 Days To Go!"])
        stays_asleep(watch.process, 3)

        # Set back to 2026, as a person or the network's time would: the new line at once, not
        # at midnight, and asleep again after.
        seconds = calendar.timegm(time.strptime(NEAR_CLOCK, "%Y-%m-%d %H:%M:%S"))
        with open(control, "w", encoding="ascii") as f:
            f.write(f"@{seconds}\n")
        watch.process.send_signal(signal.SIGUSR1)
        e2e.wait_for("the line of the clock set back",
                     lambda: watch.lines() == ["364 Days To Go!", "64096 Days To Go!"], timeout=5)
        stays_asleep(watch.process, 2)

        watch.end()
        assert watch.errors() == []


if __name__ == "__main__":
    e2e.main(test)
