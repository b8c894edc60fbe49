#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The event's arrival shows one desktop notification, on a real notification service (dunst)
on a private session bus: filed under the program's name, icon and desktop entry, naming the
event's date. A start after the event shows none, and without any session bus the countdown
counts on through the moment as ever."""

import os

import e2e_support as e2e
from session_bus import SessionBus

EVENT = "December 31, 2026  11:00:00 PM"


def store_event(session, name):
    sig = session.path(f"{name}.sig")
    e2e.write_settings(session.settings_path(name), {
        "StartDate": EVENT, "Signature": "Party!", "Filename": sig,
        "ShowHours": "1", "ShowMinutes": "1", "ShowSeconds": "1", "Icon": "",
    })
    return sig


def link(session, name):
    path = os.path.join(session.root, "bin", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    os.symlink(session.program, path)
    return path


def counted_past(program, seconds):
    """Waits until the window's countdown stands `seconds` after the event. The text reads the
    same on either side of it, so the way there is through its smallest value."""
    lowest = [None]

    def past():
        left = e2e.countdown_seconds(program.title())
        if left is None:
            return False
        if lowest[0] is None or left < lowest[0]:
            lowest[0] = left
        return left >= seconds and lowest[0] <= 1 and left > lowest[0]
    e2e.wait_for(f"the countdown {seconds} s past the event", past, timeout=20)


def test(session):
    bus = SessionBus(session)
    bus.start_notification_daemon()
    bus.record_notifications()

    # Three seconds before the event, on a running clock, under a name of its own.
    store_event(session, "party")
    program = session.start(link(session, "party"), clock="2026-12-31 22:59:57", moving=True)
    counted_past(program, 3)
    shown = e2e.wait_for("the notification recorded", bus.notifications)
    assert len(shown) == 1, f"notifications: {shown}"
    note = shown[0]
    assert note.app_name == "Tarrowby", note
    assert note.app_icon == "org.example.Tarrowby", note
    assert note.hints.get("desktop-entry") == "org.example.Tarrowby", note
    assert note.summary == "party: the event is here!", note
    assert note.body == EVENT, note
    assert note.replaces_id == 0 and note.actions == [], note
    e2e.wait_for("dunst to show it", lambda: bus.displayed_count() == 1)
    assert program.running()

    # Started the very second the event came (so, after it), another copy shows nothing.
    late_sig = store_event(session, "late")
    late = session.start(link(session, "late"), clock="2026-12-31 23:00:00", moving=True)
    counted_past(late, 4)
    assert len(bus.notifications()) == 1, f"notifications: {bus.notifications()}"
    assert e2e.read_text(late_sig).startswith("Party! ("), e2e.read_text(late_sig)

    # No session bus at all: the moment passes without a word and the countdown goes on.
    store_event(session, "nobus")
    nobus = session.start(link(session, "nobus"), clock="2026-12-31 22:59:58", moving=True,
                          extra_env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"})
    counted_past(nobus, 3)
    assert nobus.running()
    assert e2e.countdown_seconds(nobus.title()) is not None, nobus.title()
    assert len(bus.notifications()) == 1, f"notifications: {bus.notifications()}"
    log = session.log("nobus").strip()
    assert not log, f"the program said: {log!r}"
    for copy in (program, late, nobus):
        copy.stop()


if __name__ == "__main__":
    e2e.main(test)
