#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader says of the top bar: Orca, in a headless GNOME Shell with the extension
and the built program, says each indicator's countdown as the keyboard brings the focus to it
(Ctrl+Alt+Tab to the top bar, then the arrow keys), and no more as it moves on; a further
event's after its name; and the name of the menu item that Down brings the focus to. Through
AT-SPI, as any screen reader reads the shell, each indicator is named by the line `tarrowby
--print` prints, kept current as it moves, and each item of an open menu by its text.

    test_top_bar_screen_reader.py <built tarrowby> <extension folder> <uuid>
"""

import json
import os
import re
import subprocess
import sys
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import screen_reader  # noqa: E402

READER = os.path.join(HERE, "read_accessibles.js")
LINE = re.compile(r"(?:\d+ (?:Day|Hour|Minute|Second)s? )+To Go!")
# Orca handles each event the shell sends in turn, and a busy machine slows it down.
ORCA_TIMEOUT = 60
# The session speaks English.
OPEN_WINDOW = "Open the Event’s Window"

# A keyboard of the test's own, which the shell takes for the user's, as the pointer of
# ShellSession.click(): each key of keys is pressed (true) or released (false) in turn.
PRESS = """(() => {{
    const Clutter = imports.gi.Clutter;
    if (!globalThis.tarrowbyTestKeyboard) {{
        const backend = global.stage.context?.get_backend() ?? Clutter.get_default_backend();
        globalThis.tarrowbyTestKeyboard = backend.get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }}
    for (const [key, pressed] of {keys}) {{
        globalThis.tarrowbyTestKeyboard.notify_keyval(imports.gi.GLib.get_monotonic_time(),
            Clutter[key], pressed ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
    }}
    return true;
}})()"""
# Where the keyboard's focus is: the status-area role of the indicator that holds it, whether
# it is in the top bar at all, and the text of the menu item that has it.
FOCUS = """(() => {
    const focus = global.stage.get_key_focus();
    if (!focus)
        return null;
    const role = Object.entries(Main.panel.statusArea)
        .find(([, indicator]) => indicator === focus)?.[0] ?? null;
    return {role, in_top_bar: Main.panel.contains(focus), item: focus.label?.text ?? null};
})()"""
# The Ctrl+Alt+Tab switcher's choice: whether it is the top bar.
SWITCHER_ON_TOP_BAR = """(() => {
    const popup = Main.ctrlAltTabManager._popup;
    return popup ? popup._items[popup._selectedIndex]?.root === Main.panel : null;
})()"""


def tap(key):
    return [[key, True], [key, False]]


def press(session, keys):
    session.eval(PRESS.format(keys=json.dumps(keys)))


def focus(session):
    return session.eval(FOCUS) or {}


def to_top_bar(session):
    """Ctrl+Alt+Tab, then Tab with both held until the switcher has the top bar, as a user
    does; letting go moves the focus there."""
    press(session, [["KEY_Control_L", True], ["KEY_Alt_L", True]] + tap("KEY_Tab"))
    for _ in range(8):
        if e2e.wait_for("the switcher", lambda: session.eval(SWITCHER_ON_TOP_BAR) is not None):
            if session.eval(SWITCHER_ON_TOP_BAR):
                break
        press(session, tap("KEY_Tab"))
    press(session, [["KEY_Alt_L", False], ["KEY_Control_L", False]])
    e2e.wait_for("the focus in the top bar", lambda: focus(session).get("in_top_bar"))


def move_to(session, role):
    """Right arrow until the indicator has the focus."""
    for _ in range(10):
        before = focus(session)
        if before.get("role") == role:
            return
        press(session, tap("KEY_Right"))
        e2e.wait_for("the focus to move", lambda: focus(session) != before, timeout=5)
    raise AssertionError(f"the arrow keys did not bring the focus to {role}: {focus(session)}")


def wait_for_lines(session, count):
    """Waits until --print has moved on count lines from the one it prints now."""
    seen = [session.print_line()]

    def moved():
        line = session.print_line()
        if line != seen[-1]:
            seen.append(line)
        return len(seen) > count
    e2e.wait_for(f"{count} more lines", moved, timeout=count + 5)


def accessibles(session, env):
    """The shell's menus and menu items as AT-SPI gives them to a screen reader."""
    reply = subprocess.run(["gjs", "-m", READER, str(session.shell.pid)], env=env,
                           capture_output=True, text=True, timeout=60)
    if reply.returncode != 0:
        raise AssertionError(f"reading AT-SPI failed: {reply.stderr}")
    found = json.loads(reply.stdout)
    assert found is not None, "the shell is not on the accessibility bus"
    return found


def seconds(line):
    return e2e.countdown_seconds(line)


def check_names(session, env):
    """Each indicator is named by its line through AT-SPI, the own event's kept current: read
    between two prints of the line, its name says one of them or a second between; and once
    more a second or more later."""
    names = []
    for _ in range(2):
        before = session.print_line()
        menus = [item["name"] for item in accessibles(session, env)
                 if item["role"] == "menu" and item["showing"]]
        after = session.print_line()
        own = [name for name in menus if LINE.fullmatch(name)]
        assert len(own) == 1, f"no menu named by the own event's line: {menus}"
        assert seconds(after) <= seconds(own[0]) <= seconds(before), (
            f"named {own[0]!r} between --print's {before!r} and {after!r}")
        holiday = f"holiday: {session.print_line('holiday')}"
        assert holiday in menus, f"no menu named {holiday!r}: {menus}"
        names.append(own[0])
        wait_for_lines(session, 1)
    assert names[0] != names[1], f"the name stayed {names[0]!r}"
    print(f"AT-SPI: {names[1]!r}, {holiday!r}")


def check_spoken(reader, mark, what, wanted):
    """Waits until Orca has said an utterance that wanted(utterance) accepts, and returns it."""
    return reader.wait_for(what, lambda said: next((text for text in said if wanted(text)), None),
                           since=mark, timeout=ORCA_TIMEOUT)


def test(program, extension, uuid):
    # Orca before 51 reads the keyboard's map from an X display, and will not start without one.
    with ShellSession(program, extension, uuid, x11=True) as session:
        now = datetime.now(timezone.utc)
        session.write_event("tarrowby", now + timedelta(days=30, hours=5))
        session.write_event("holiday", now + timedelta(days=12), seconds=False)
        session.set_events(["holiday"])
        folder = os.path.join(session.root, "accessibility")
        os.makedirs(folder)
        # The shell finds the accessibility bus as it starts.
        with screen_reader.AccessibilityBus(session.env, folder) as bus:
            session.start()
            session.wait_for_state(shell_session.ENABLED)
            e2e.wait_for("the countdown", lambda: LINE.fullmatch(
                session.top_bar().get(uuid, {}).get("line") or ""), timeout=20)
            env = dict(bus.env, **session.display_env())
            bus.env.update(env)

            with screen_reader.ScreenReader(bus, folder) as reader:
                check_names(session, env)
                to_top_bar(session)
                before = session.print_line()
                mark = reader.mark()
                move_to(session, uuid)
                said = check_spoken(reader, mark, "the countdown", LINE.search)
                after = session.print_line()
                line = LINE.search(said)[0]
                assert seconds(after) <= seconds(line) <= seconds(before), (
                    f"Orca said {said!r} between --print's {before!r} and {after!r}")
                print(f"Orca: {said!r}")
                # Orca keeps quiet as the line moves on: a countdown read out each second would
                # drown everything else.
                mark = reader.mark()
                wait_for_lines(session, 3)
                assert not [text for text in reader.utterances(mark) if LINE.search(text)], (
                    f"Orca read the countdown out as it moved: {reader.utterances(mark)}")

                mark = reader.mark()
                move_to(session, f"{uuid}/holiday")
                # With the focus gone, the name has caught up with the line.
                own = session.top_bar()[uuid]
                assert own["name"] == own["line"], own
                holiday = f"holiday: {session.print_line('holiday')}"
                said = check_spoken(reader, mark, holiday, lambda text: holiday in text)
                print(f"Orca: {said!r}")

                # Down opens the menu at its first item, the event's name; Down again goes on
                # to the first action.
                press(session, tap("KEY_Down"))
                e2e.wait_for("the menu's first item", lambda: focus(session).get("item"))
                mark = reader.mark()
                press(session, tap("KEY_Down"))
                e2e.wait_for(f"{OPEN_WINDOW!r} to have the focus",
                             lambda: focus(session).get("item") == OPEN_WINDOW)
                said = check_spoken(reader, mark, OPEN_WINDOW, lambda text: OPEN_WINDOW in text)
                print(f"Orca: {said!r}")

                # Each item of the open menu that the focus can reach, by its own name.
                shown = session.top_bar()[f"{uuid}/holiday"]["menu"]
                items = [item["name"] for item in accessibles(session, env)
                         if item["role"] == "menu item" and item["showing"]
                         and item["focusable"]]
                assert items == shown, f"AT-SPI names the menu's items {items}, not {shown}"
                press(session, tap("KEY_Escape"))
        session.check_no_errors()


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby", "extension folder", "uuid"])
