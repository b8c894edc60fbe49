#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""One running copy per event: a second start brings the first copy's window back from the task
bar and ends; other names and other settings folders run side by side; a killed copy blocks
nothing; of four starts at the same instant exactly one stays."""

import os
import subprocess

import e2e_support as e2e


def second_start(session, executable, extra_env=None):
    """Starts the program and waits for it to end; returns its exit status and stderr."""
    env = dict(session.env, **(extra_env or {}))
    result = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=30)
    return result.returncode, result.stderr


def assert_handed_over(session, executable, first):
    status, stderr = second_start(session, executable)
    assert status == 0, f"second start ended with {status}: {stderr!r}"
    lines = stderr.splitlines()
    assert len(lines) == 1 and "already being counted" in lines[0], f"stderr: {stderr!r}"
    assert first.running(), "the first copy ended"


def test(session):
    bin_dir = os.path.join(session.root, "bin")
    os.makedirs(bin_dir)

    # A second start brings the minimised window back, as its task bar button would.
    first = session.start()
    e2e.wait_for("the first copy minimised", lambda: first.state() == "Iconic")
    assert_handed_over(session, session.program, first)
    e2e.wait_for("the first copy's window restored", lambda: first.state() == "Normal")

    # Another name, and the same name with another settings folder, are other events.
    holiday = os.path.join(bin_dir, "holiday")
    os.symlink(session.program, holiday)
    holiday_copy = session.start(holiday)
    other_config = os.path.join(session.root, "other-config")
    os.makedirs(other_config)
    elsewhere = session.start(extra_env={"XDG_CONFIG_HOME": other_config})
    holiday_copy.window()
    elsewhere.window()
    assert first.running() and holiday_copy.running() and elsewhere.running()
    # And each of them is its own event from then on.
    assert_handed_over(session, holiday, holiday_copy)

    # A killed copy leaves its lock and socket behind; the next start takes over and runs.
    first.process.kill()
    first.process.wait()
    after_kill = session.start()
    after_kill.window()
    assert_handed_over(session, session.program, after_kill)

    # Four starts at once under a new name: exactly one stays, the others hand over to it.
    party = os.path.join(bin_dir, "party")
    os.symlink(session.program, party)
    starts = [subprocess.Popen([party], env=session.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True) for _ in range(4)]
    session._processes.extend(starts)
    e2e.wait_for("three of four starts to end",
                 lambda: sum(p.poll() is not None for p in starts) >= 3, timeout=20)
    ended = [p for p in starts if p.poll() is not None]
    assert all(p.returncode == 0 for p in ended), [(p.returncode, p.stderr.read()) for p in ended]
    survivor = e2e.Program(session, next(p for p in starts if p.poll() is None), "party")
    survivor.window()
    assert sum(p.poll() is None for p in starts) == 1, "more than one copy of party runs"


if __name__ == "__main__":
    e2e.main(test)
