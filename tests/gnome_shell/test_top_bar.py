#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The extension in a headless GNOME Shell 43: the top bar shows the line `tarrowby --print`
prints, for the program's own event and for further events from the settings (one counted in
days alone, one already passed), and it moves each second, the name a screen reader is given
for each indicator with it; a picture of the top bar goes into
the build folder. The menu opens the event's window through the program. Disabled, the top bar
holds nothing of the extension and the shell no child of it; five enable and disable cycles
leave nothing behind either, no open pipe and no hold on the settings.

    test_top_bar.py <tarrowby> <extension folder, or "system"> <uuid> <picture path>

With "system", the shell finds the extension where a package installed it.
"""

import os
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

CYCLES = 5
# The session speaks English.
OPEN_WINDOW = "Open the Event’s Window"


def role(uuid, name=None):
    return f"{uuid}/{name}" if name else uuid


def wait_for_print_line(session, uuid, name=None):
    """Waits until the top bar shows what --print prints, read on both sides of the print so
    that the turn of a second between two readings is no mismatch; returns the line."""
    def same():
        before = session.top_bar().get(role(uuid, name), {}).get("line")
        printed = session.print_line(name)
        after = session.top_bar().get(role(uuid, name), {}).get("line")
        return printed if printed and printed in (before, after) else None
    return e2e.wait_for(f"the top bar to show --print's line for {name or 'tarrowby'}", same,
                        timeout=20)


def spoken_name(name, shown):
    """What a screen reader is to say for an indicator that shows `shown`."""
    return f"{name}: {shown}" if name else shown


def check_moves_each_second(session, uuid, name, step):
    """Four lines one after the other, each one second on from the last (step -1 counts down,
    +1 counts the time since a passed event), and the indicator's accessible name with each."""
    seen = []

    def four_lines():
        indicator = session.top_bar()[role(uuid, name)]
        line = indicator["line"]
        assert indicator["name"] == spoken_name(name, line), indicator
        if not seen or seen[-1] != line:
            seen.append(line)
        return len(seen) >= 4
    e2e.wait_for(f"four lines of {name or 'tarrowby'}", four_lines, timeout=10)
    seconds = [e2e.countdown_seconds(line) for line in seen]
    assert None not in seconds, f"not countdown lines: {seen}"
    steps = [later - earlier for earlier, later in zip(seconds, seconds[1:])]
    assert steps == [step] * 3, f"the line did not move by one second at a time: {seen}"


def check_window_item(session, uuid):
    """The menu's first action starts the program with the event's name, which opens (here,
    without a display, offscreen) the window of that event."""
    menu = session.top_bar()[role(uuid, "holiday")]["menu"]
    assert OPEN_WINDOW in menu, menu
    session.eval(f"""(() => {{
        const indicator = Main.panel.statusArea[UUID + '/holiday'];
        const item = indicator.menu._getMenuItems().find(i => i.label?.text === {OPEN_WINDOW!r});
        item.activate(null);
        return true;
    }})()""")
    window = e2e.wait_for("the event's window to start", lambda: [
        pid for pid, argv in session.children() if argv[1:] == ["--name", "holiday"]])
    return window[0]


def open_files(session):
    return len(os.listdir(f"/proc/{session.shell.pid}/fd"))


def check_gone(session, what):
    e2e.wait_for(f"no child of the extension after {what}", lambda: not session.children())
    leftovers = session.leftovers()
    assert leftovers == 0, f"{leftovers} actors or status-area entries left after {what}"


def test(program, extension, uuid, picture):
    with ShellSession(program, None if extension == "system" else extension, uuid) as session:
        now = datetime.now(timezone.utc)
        session.write_event("tarrowby", now + timedelta(days=30, hours=5))
        session.write_event("holiday", now + timedelta(days=12), seconds=False)
        session.write_event("past", now - timedelta(days=3, hours=2))
        session.set_events(["holiday", "past"])
        session.start()
        session.wait_for_state(shell_session.ENABLED)

        for name in (None, "holiday", "past"):
            line = wait_for_print_line(session, uuid, name)
            print(f"{name or 'tarrowby'}: {line}")
        holiday = session.top_bar()[role(uuid, "holiday")]
        assert holiday["name"] == "holiday: 12 Days To Go!", holiday
        assert session.print_line("holiday") == "12 Days To Go!", (
            session.print_line("holiday"))
        check_moves_each_second(session, uuid, None, -1)
        check_moves_each_second(session, uuid, "past", +1)
        watches = sorted(argv[1:] for _, argv in session.children())
        assert watches == [["--print", "--watch"],
                           ["--print", "--watch", "--name", "holiday"],
                           ["--print", "--watch", "--name", "past"]], watches

        session.screenshot(picture)
        print(f"The top bar: {picture}")

        # The window belongs to the user, not to the extension: it stays, and goes here.
        window = check_window_item(session, uuid)
        os.kill(window, 15)
        e2e.wait_for("the window to end", lambda: window not in dict(session.children()))

        session.disable()
        assert session.top_bar() == {}, session.top_bar()
        check_gone(session, "disabling")
        descriptors = open_files(session)

        for cycle in range(CYCLES):
            session.enable()
            wait_for_print_line(session, uuid, "holiday")
            e2e.wait_for("three watches", lambda: len(session.children()) == 3)
            session.disable()
            check_gone(session, f"cycle {cycle + 1}")
        # Each cycle opened two pipes for each of three watches.
        assert open_files(session) <= descriptors + 2, (
            f"the shell held {descriptors} files before the cycles, "
            f"{open_files(session)} after them")

        # A disabled extension no longer follows its settings: enabled again, it shows the
        # events of the new list once each, and nothing of the old.
        session.set_events(["past"])
        session.enable()
        wait_for_print_line(session, uuid, "past")
        e2e.wait_for("two watches", lambda: len(session.children()) == 2)
        assert sorted(session.top_bar()) == [role(uuid), role(uuid, "past")], (
            session.top_bar())
        session.check_no_errors()


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby", "extension folder", "uuid", "picture"])
