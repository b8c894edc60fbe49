#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The real program on a private session bus, as a dock sees it: the days the title shows in
Update signals for the program's desktop entry, one more at midnight and none in between, the
same state from Query, nothing from a copy under another name, and attention at the event."""

import os

import e2e_support as e2e
from launcher_bus import LauncherBus

APP_URI = "application://org.example.Tarrowby.desktop"
PATH_PREFIX = "/com/canonical/unity/launcherentry/"


def settings(session, event, units, signature_name):
    shown = "1" if units else "0"
    return {
        "StartDate": event,
        "Signature": "Sig",
        "Filename": session.path(signature_name),
        "ShowHours": shown,
        "ShowMinutes": shown,
        "ShowSeconds": shown,
        "Icon": "",
    }


def updates_from(bus, sender):
    return [update for update in bus.updates() if update.sender == sender]


def check_days_across_midnight(session, bus):
    # A copy under another name counts to its own event and leaves the dock's number alone.
    link = os.path.join(session.root, "holiday")
    os.symlink(session.program, link)
    e2e.write_settings(session.settings_path("holiday"),
                       settings(session, "December 24, 2026", False, "holiday.sig"))
    holiday = session.start(executable=link, clock="2026-07-05 12:00:00")
    e2e.wait_for("the copy's countdown", lambda: holiday.title() == "172 Days To Go!", timeout=20)

    # Days alone, a few seconds before midnight: 5 days by the calendar, then 4.
    e2e.write_settings(session.settings_path(),
                       settings(session, "July 10, 2026  12:00:00 PM", False, "sig.txt"))
    program = session.start(clock="2026-07-05 23:59:54", moving=True)
    first = e2e.wait_for("the first Update", lambda: bus.updates())[0]
    assert first.uri == APP_URI, f"first Update {first}"
    assert first.path.startswith(PATH_PREFIX) and first.path[len(PATH_PREFIX):].isdigit(), first
    assert first.properties.get("count") == ("int64", 5), f"first Update {first}"
    assert first.value("count-visible") is True, f"first Update {first}"
    assert program.title() == "5 Days To Go!", f"title {program.title()!r}"

    e2e.wait_for("midnight in the title", lambda: program.title() == "4 Days To Go!", timeout=20)
    e2e.wait_for("the Update at midnight", lambda: len(bus.updates()) >= 2)
    updates = bus.updates()
    assert [u.sender for u in updates] == [first.sender] * 2, f"Updates {updates}"
    assert updates[1].value("count") == 4 and updates[1].value("count-visible") is True, updates
    assert updates[1].uri == APP_URI and updates[1].path == first.path, updates

    answer = bus.query(first.sender, first.path)
    expected = {"count": ("int64", 4), "count-visible": ("boolean", True),
                "urgent": ("boolean", False)}
    assert answer == expected, f"Query answered {answer}"
    assert holiday.running(), "the copy ended"
    program.stop()
    holiday.stop()


def check_seconds_and_the_event(session, bus):
    # Every unit shown, seconds before the event: the title changes each second, the badge
    # stays hidden, and the dock hears of it once.
    before = len(bus.updates())
    e2e.write_settings(session.settings_path(),
                       settings(session, "July 6, 2026", True, "sig.txt"))
    program = session.start(clock="2026-07-05 23:59:52", moving=True)
    update = e2e.wait_for("the first Update", lambda: bus.updates()[before:])[0]
    assert update.uri == APP_URI, update
    assert update.value("count-visible") is False, update
    titles = set()
    e2e.wait_for("three ticks", lambda: titles.add(program.title()) or len(titles) >= 4,
                 timeout=15)
    assert all(t.endswith(" Seconds To Go!") or t.endswith(" Second To Go!") for t in titles), \
        titles
    calm = [u for u in updates_from(bus, update.sender) if not u.value("urgent")]
    assert len(calm) == 1, f"Updates {bus.updates()[before:]}"

    # At the event the dock icon asks for attention, until the window is restored.
    e2e.wait_for("urgent at the event",
                 lambda: any(u.value("urgent") for u in updates_from(bus, update.sender)),
                 timeout=20)
    assert bus.query(update.sender, update.path)["urgent"] == ("boolean", True)
    program.activate()
    e2e.wait_for("attention cleared on restore",
                 lambda: updates_from(bus, update.sender)[-1].value("urgent") is False)
    assert bus.query(update.sender, update.path)["urgent"] == ("boolean", False)
    program.stop()


def test(session):
    bus = LauncherBus(session)
    check_days_across_midnight(session, bus)
    check_seconds_and_the_event(session, bus)


if __name__ == "__main__":
    e2e.main(test)
