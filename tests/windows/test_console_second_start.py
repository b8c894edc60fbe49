#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A second start typed at a prompt, under Wine, with a terminal as its console: cmd.exe runs the
console companion for a plain `tarrowby`, which finds the event counted down by the running
window, brings that window back from the task bar, tells the console so in whatever letters the
event's name has, and ends with status 0. The window goes on counting.

usage: test_console_second_start.py <portable zip>
"""

import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
from wine_session import WineSession  # noqa: E402

# Letters that no one code page holds together.
EVENT = "отпуск-假期"
HANDED_OVER = f"{EVENT}: this event is already being counted down; its window is brought forward"
# What Wine's console writes to a terminal besides the text: cursor shows and hides.
TERMINAL_CONTROLS = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]")


def run_in_terminal(session, argv, timeout=60.0):
    """Runs argv with a terminal of its own, wide enough for a long line, as a prompt would;
    returns its exit status and what it wrote there."""
    pid, terminal = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
        os.execve(argv[0], argv, session.env)
    written = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.2)
        if not ready:
            continue
        try:
            chunk = os.read(terminal, 4096)
        except OSError:  # the terminal's other end has closed: the program has ended
            break
        if not chunk:
            break
        written += chunk
    else:
        os.kill(pid, 9)
    _, status = os.waitpid(pid, 0)
    os.close(terminal)
    text = TERMINAL_CONTROLS.sub("", written.decode("utf-8", "replace"))
    return os.waitstatus_to_exitcode(status), text


def minimised_countdown(session):
    """The program's window, once it is minimised with a countdown as its title."""
    for wid, title, state in session.windows_of_class("tarrowby.exe"):
        if e2e.COUNTDOWN.match(title) and state == "Iconic":
            return wid
    return None


def test(zip_path):
    with WineSession() as session:
        folder = os.path.join(session.prefix, "drive_c", "Tarrowby")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(folder)
        top = os.listdir(folder)
        if len(top) == 1 and os.path.isdir(os.path.join(folder, top[0])):
            folder = os.path.join(folder, top[0])

        session.spawn_wine([os.path.join(folder, "tarrowby.exe"), "--name", EVENT],
                           log="first.log")
        wid = e2e.wait_for("the first copy's window, minimised",
                           lambda: minimised_countdown(session), timeout=90)

        status, told = run_in_terminal(
            session, [session.wine, os.path.join(folder, "tarrowby.com"), "--name", EVENT])
        lines = [line for line in told.splitlines() if line.strip()]
        assert status == 0, f"the second start ended with {status}: {told!r}"
        assert HANDED_OVER in lines, f"the terminal shows {lines!r}"
        e2e.wait_for("the first copy's window restored",
                     lambda: session.window_state(wid) == "Normal", timeout=30)
        assert e2e.COUNTDOWN.match(session.window_title(wid) or "")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        e2e.fail(f"usage: {sys.argv[0]} <portable zip>")
    try:
        test(sys.argv[1])
    except AssertionError as error:
        e2e.fail(error)
    print("PASS")
