#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Reads the signature file every few milliseconds for 15 seconds while build/tarrowby shows
seconds, on the real clock, and checks that

- every change lands within 50 ms after the whole second,
- no second is skipped or repeated (each new countdown is one second less than the last, and
  matches the wall clock of the second it landed in),
- no read finds the file empty or partial.

Run by hand after a build:

    bench/signature_timing.py [--build build] [--seconds 15]
"""

import argparse
import calendar
import math
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2e_support as e2e  # noqa: E402

LATE_MS = 50
SIGNATURE = "Tick tock"
LINE = re.compile(rf"^{re.escape(SIGNATURE)} \((.*)\)\n$")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--seconds", type=float, default=15.0)
    parser.add_argument("--interval-ms", type=float, default=2.0)
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.build, "tarrowby"))

    with e2e.Session(program) as session:
        signature_file = session.path("signature.txt")
        # The session runs programs in UTC, so the event's wall-clock second is easy to know.
        event = time.gmtime(time.time() + 3 * 86400)
        event_text = time.strftime("%B %-d, %Y  %-I:%M:%S %p", event)
        event_epoch = calendar.timegm(event)
        e2e.write_settings(session.settings_path(), {
            "StartDate": event_text,
            "Signature": SIGNATURE,
            "Filename": signature_file,
            "ShowHours": "1",
            "ShowMinutes": "1",
            "ShowSeconds": "1",
            "Icon": "",
        })
        running = session.start()
        e2e.wait_for("the first signature line", lambda: e2e.read_text(signature_file), 20)

        reads = bad = 0
        changes = []  # (wall time of the first read that saw it, seconds left)
        previous = None
        deadline = time.monotonic() + args.seconds
        while time.monotonic() < deadline:
            with open(signature_file, encoding="utf-8") as f:
                text = f.read()
            seen = time.time()
            reads += 1
            match = LINE.match(text)
            left = e2e.countdown_seconds(match[1]) if match else None
            if left is None:
                bad += 1
                print(f"bad read at {seen:.3f}: {text!r}")
            elif text != previous:
                changes.append((seen, left))
                previous = text
            time.sleep(args.interval_ms / 1000)
        if not running.running():
            sys.exit("the program ended")

    late, skips, wrong = [], [], []
    lateness = []
    for index, (seen, left) in enumerate(changes[1:], start=1):
        ms_after = (seen - math.floor(seen)) * 1000
        lateness.append(ms_after)
        if ms_after > LATE_MS:
            late.append((seen, ms_after))
        if left != changes[index - 1][1] - 1:
            skips.append((seen, changes[index - 1][1], left))
        if left != event_epoch - math.floor(seen):
            wrong.append((seen, left, event_epoch - math.floor(seen)))

    print(f"{reads} reads over {args.seconds:.0f} s, {len(changes) - 1} changes after the first")
    if lateness:
        print(f"changes landed {min(lateness):.1f} to {max(lateness):.1f} ms after the whole "
              f"second (median {sorted(lateness)[len(lateness) // 2]:.1f} ms)")
    print(f"empty or partial reads: {bad}")
    print(f"changes later than {LATE_MS} ms after the second: {len(late)} {late[:5]}")
    print(f"skipped or repeated seconds: {len(skips)} {skips[:5]}")
    print(f"countdowns not matching the wall clock: {len(wrong)} {wrong[:5]}")
    expected_changes = int(args.seconds) - 1
    enough = len(changes) - 1 >= expected_changes
    if not enough:
        print(f"too few changes: expected at least {expected_changes}")
    ok = not (bad or late or skips or wrong) and enough
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
