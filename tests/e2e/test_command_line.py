#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The command line of the built program, with no display: --print and --signature at a fixed
clock equal the running window's title and signature file, and write nothing; --watch steps by
one second and ends with its reader; the statuses of a missing event and a wrong command line;
--name and Qt's own options for the window."""

import os
import signal
import subprocess

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"


def command_env(session, clock, moving=False):
    """The session's environment with no display at all, with the clock set."""
    env = {key: value for key, value in session.env.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(e2e.fixed_clock(clock, moving))
    return env


def run(session, *args, clock=CLOCK):
    return subprocess.run([session.program, *args], env=command_env(session, clock),
                          capture_output=True, text=True, timeout=30, check=False)


def snapshot(folder):
    """Every file below folder with its bytes and modification time."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[path] = (f.read(), os.stat(path).st_mtime_ns)
    return files


def test(session):
    signature_file = session.path("sig.txt")
    settings = session.settings_path()
    e2e.write_settings(settings, {
        "StartDate": "December 31, 2026  11:00:00 PM",
        "Signature": "Anna\nBerlin",
        "Filename": signature_file,
        "ShowHours": "1",
        "ShowMinutes": "1",
        "ShowSeconds": "1",
        "Icon": "",
    })
    before = snapshot(session.root)

    printed = run(session, "--print")
    signed = run(session, "--signature")
    for result in (printed, signed):
        assert result.returncode == 0 and result.stderr == "", f"{result}"
    assert printed.stdout == "179 Days 13 Hours 0 Seconds To Go!\n", printed.stdout
    assert signed.stdout == "Anna\nBerlin (179 Days 13 Hours 0 Seconds To Go!)\n", (
        signed.stdout)
    # Only read: every file as it was, to the byte and the nanosecond, and nothing new.
    assert snapshot(session.root) == before, "the printing modes changed or created files"

    # The window at the same fixed clock shows and writes the same.
    window = session.start(clock=CLOCK)
    e2e.wait_for("the window title", lambda: window.title() == printed.stdout[:-1])
    e2e.wait_for("the signature file",
                 lambda: e2e.read_text(signature_file) == signed.stdout)
    # A running window is no obstacle, and is left alone.
    assert run(session, "--print").stdout == printed.stdout
    assert window.running()

    # --watch with a running clock: one line a second, each one second less.
    pipeline = subprocess.run(
        ["sh", "-c", f"'{session.program}' --print --watch | head -n 2"],
        env=command_env(session, CLOCK, moving=True), capture_output=True, text=True,
        timeout=20, check=False)
    lines = pipeline.stdout.splitlines()
    assert pipeline.returncode == 0 and len(lines) == 2, f"{pipeline}"
    first, second = (e2e.countdown_seconds(line) for line in lines)
    assert first is not None and first - second == 1, f"lines {lines!r}"
    assert pipeline.stderr == "", pipeline.stderr

    # SIGTERM (and SIGINT) end a watch with status 0.
    for signal_number in (signal.SIGTERM, signal.SIGINT):
        out_path = session.path("watch.out")
        with open(out_path, "w") as out:
            watch = subprocess.Popen([session.program, "--signature", "--watch"],
                                     env=command_env(session, CLOCK, moving=True), stdout=out,
                                     stderr=subprocess.PIPE)
        try:
            e2e.wait_for("the first watched line", lambda: e2e.read_text(out_path))
            watch.send_signal(signal_number)
            status = watch.wait(timeout=10)
        finally:
            if watch.poll() is None:
                watch.kill()
                watch.wait()
        assert status == 0, f"watch ended with {status} on {signal_number!r}"
        assert watch.stderr.read() == b""
        assert e2e.read_text(out_path).startswith("Anna\nBerlin (179 Days 1")

    # No event under the name: status 1, one line naming it and its file, nothing printed.
    missing = run(session, "--name", "nothing", "--print")
    assert missing.returncode == 1 and missing.stdout == "", f"{missing}"
    assert missing.stderr.count("\n") == 1 and '"nothing"' in missing.stderr, missing.stderr
    assert session.settings_path("nothing") in missing.stderr, missing.stderr
    assert not os.path.exists(session.settings_path("nothing"))

    wrong = run(session, "--print", "--bogus")
    assert wrong.returncode == 2 and wrong.stdout == "", f"{wrong}"
    assert wrong.stderr.count("\n") == 1 and "bogus" in wrong.stderr, wrong.stderr

    helped = run(session, "--help")
    assert helped.returncode == 0 and "--signature" in helped.stdout and helped.stderr == ""

    # --name for the window, with one of Qt's own options: a first run of its own.
    holiday_env = dict(session.env, **e2e.fixed_clock(CLOCK))
    process = session.spawn([session.program, "--name", "holiday", "-platform", "xcb"],
                            env=holiday_env, log="holiday.log")
    holiday = e2e.Program(session, process, "holiday")
    e2e.wait_for("the holiday window", lambda: holiday.title() == "30 Days To Go!")
    stored = e2e.wait_for("the holiday settings",
                          lambda: e2e.read_settings(session.settings_path("holiday")))
    assert stored["Signature"] == "I Can't Wait!", stored
    assert run(session, "--name", "holiday", "--print").stdout == "30 Days To Go!\n"
    # Days only: the line would next change at midnight, yet the watch ends with its reader.
    pipeline = subprocess.run(
        ["sh", "-c", f"'{session.program}' --name holiday --print --watch | head -n 1"],
        env=command_env(session, CLOCK, moving=True), capture_output=True, text=True,
        timeout=10, check=False)
    assert pipeline.returncode == 0 and pipeline.stdout == "30 Days To Go!\n", f"{pipeline}"
    holiday.stop()
    window.stop()


if __name__ == "__main__":
    e2e.main(test)
