#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""scripts/huge-pages.sh, which CI's test runs start to have transparent huge pages while they
last, puts the setting back however the run ends: the run ends, or is killed (no trap of its
own runs then), or the run's own ending stops the script (scripts/test.sh sends TERM to its
process group, and sudo passes a second one on). A setting that something else changed
meanwhile stays; one that is "always" already is never written. A file in a temporary folder
stands in for the kernel's.

    test_huge_pages.py <checkout>
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

# How each case ends the run or the script.
ENDINGS = [
    "the run ends",
    "the run is killed",
    "the script is asked to stop (TERM)",
    "the script is interrupted (INT)",
    "the terminal goes (HUP)",
    "two TERMs at once (the process group's and sudo's)",
]


def wait_for(what, predicate, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.02)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def start(script, setting, folder):
    """A stand-in for the run (a process that sleeps) and the script holding the setting for
    it, which has taken hold once the file says "always"."""
    path = os.path.join(folder, "enabled")
    with open(path, "w", encoding="utf-8") as f:
        f.write(setting + "\n")
    run = subprocess.Popen(["sleep", "600"])
    guard = subprocess.Popen([script, str(run.pid), path], stdout=subprocess.PIPE, text=True,
                             start_new_session=True, preexec_fn=default_signals)
    return run, guard, path


def default_signals():
    """As a terminal's job has them: a shell cannot catch what it was started ignoring, which
    a job in the background of a shell without job control (a chroot's run, say) is."""
    for number in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


def check_ending(script, ending, folder):
    run, guard, path = start(script, "always madvise [never]", folder)
    try:
        wait_for("the setting to be always", lambda: read(path) == "always")
        if ending == "the run ends":
            run.terminate()
        elif ending == "the run is killed":
            run.kill()
        elif ending.startswith("two TERMs"):
            os.killpg(guard.pid, signal.SIGTERM)
            os.kill(guard.pid, signal.SIGTERM)
        else:
            signal_name = ending[ending.index("(") + 1:-1]
            os.kill(guard.pid, getattr(signal, f"SIG{signal_name}"))
        said, _ = guard.communicate(timeout=10)
        assert read(path) == "never", f"{ending}: the setting is {read(path)!r}\n{said}"
        assert guard.returncode == 0, f"{ending}: the script ended with {guard.returncode}"
        print(f"{ending}: never again")
    finally:
        for process in (run, guard):
            if process.poll() is None:
                process.kill()
                process.wait()


def check_changed_meanwhile(script, folder):
    run, guard, path = start(script, "always [madvise] never", folder)
    try:
        wait_for("the setting to be always", lambda: read(path) == "always")
        with open(path, "w", encoding="utf-8") as f:
            f.write("never\n")
        run.kill()
        guard.communicate(timeout=10)
        assert read(path) == "never", f"another's change was undone: {read(path)!r}"
        print("changed by another meanwhile: that change stays")
    finally:
        run.kill()
        run.wait()


def check_always_already(script, folder):
    run, guard, path = start(script, "[always] madvise never", folder)
    try:
        written = os.stat(path).st_mtime_ns
        guard.communicate(timeout=10)
        assert guard.returncode == 0 and os.stat(path).st_mtime_ns == written, (
            "the setting was written though it was always already")
        print("always already: the script ends at once, writing nothing")
    finally:
        run.kill()
        run.wait()


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <checkout>")
    script = os.path.join(sys.argv[1], "scripts", "huge-pages.sh")
    with tempfile.TemporaryDirectory(prefix="tarrowby-huge-pages-") as folder:
        try:
            for ending in ENDINGS:
                check_ending(script, ending, folder)
            check_changed_meanwhile(script, folder)
            check_always_already(script, folder)
        except AssertionError as error:
            sys.exit(f"FAIL: {error}")
    print("PASS")


if __name__ == "__main__":
    main()
