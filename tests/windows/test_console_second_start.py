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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
import wine_session  # noqa: E402
from wine_session import RunningProgram  # noqa: E402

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


def test(session, zip_path):
    program = session.unpack_portable(zip_path)
    first = RunningProgram(session, session.spawn_wine([program, "--name", EVENT], "first.log"))
    e2e.wait_for("the first copy minimised", lambda: first.state() == "Iconic", timeout=30)

    companion = session.unix_path(program[:-len(".exe")] + ".com")
    status, told = run_in_terminal(session, [session.wine, companion, "--name", EVENT])
    lines = [line for line in told.splitlines() if line.strip()]
    assert status == 0, f"the second start ended with {status}: {told!r}"
    assert HANDED_OVER in lines, f"the terminal shows {lines!r}"
    e2e.wait_for("the first copy's window restored", lambda: first.state() == "Normal",
                 timeout=30)
    assert e2e.COUNTDOWN.match(first.title()), first.title()


if __name__ == "__main__":
    wine_session.main(test, "<portable zip>")
