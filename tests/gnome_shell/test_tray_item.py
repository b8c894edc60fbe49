#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The program's tray item in a headless GNOME Shell with Debian's AppIndicator extension, the
one Ubuntu's desktop turns on by default, and nothing of ours in the shell: the text beside the
item's icon is the line `tarrowby --print` prints, and moves with it; it changes no more often
than the window's title (once a second with seconds shown, not at all in days alone); the menu
has its two entries, and Quit ends the program. An item whose program is killed goes with it,
and one whose tray went (the extension turned off and on, as a restarted shell does) comes back,
alone.

    test_tray_item.py <tarrowby>
"""

import os
import re
import signal
import subprocess
import time
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

UUID = "ubuntu-appindicators@ubuntu.com"
WATCHER = "org.kde.StatusNotifierWatcher"
# The session speaks English.
MENU = ["Show the Window", "Quit"]
# Errors the AppIndicator extension logs through faults of its own, which any item whose text
# changes brings out now and then: version 46 (Debian 12), turned off within a tenth of a second
# of an item's signal, leaves the wait for the next one cancelled and unhandled, as it does the
# reading of a property anew when the item leaves the bus meanwhile, and for an item that ends
# just after a signal it fails to read the property anew from a proxy it has already cleared;
# version 59 (Debian 13) fails on a signal of an item whose proxy it is still setting up, as its
# own cancellable is made only afterwards. Both, when an item quits just after a signal, fail to
# read its properties anew from the bus it has left. Version 66 (Debian testing) has none of
# these.
EXTENSION_FAULTS = re.compile(
    r"[^\n]*JS ERROR: Gio\.IOErrorEnum: Promise cancelled\n(?:[^\n]+\n)*?"
    r"(?:disable|cancelRefreshPropertyOnProxy)@[^\n]*\n"
    r"(?:[^\n]+\n)*"
    r"|[^\n]*JS ERROR: TypeError: proxy\._proxyCancellables is undefined\n"
    r"refreshPropertyOnProxy@[^\n]*\n(?:[^\n]+\n)*"
    r"|[^\n]*Error while processing signal '\w+': Error: Invalid value 'undefined' for property "
    r"parent in object initializer\.\n\s*Stack trace:\n(?:  [^\n]*\n)*"
    r"|[^\n]*(?:JS ERROR|GNOME Shell-CRITICAL \*\*)[^\n]*: Gio\.DBusError: GDBus\.Error:"
    r"org\.freedesktop\.DBus\.Error\.(?:UnknownObject: No such object path '/StatusNotifierItem'"
    r"|ServiceUnknown: The name :[\d.]+ was not provided by any \.service files)\n"
    r"(?:\nStack trace:\n)?(?:[^\n]+\n)*?[^\n]*refreshProperty[^\n]*\n(?:[^\n]+\n)*")
# Label signals counted, one a second at most: about half a minute.
LABELS_COUNTED = 30
# The programs' windows in the shell itself, as on a Wayland desktop: there Qt could put a tray
# item of its own on the bus, which would be one too many.
ON_THE_SHELLS_DISPLAY = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-0"}

# Every tray item the extension shows, by its status-area role: the texts beside its icon, the
# name a screen reader says for it (its button's, the one part of it that takes the focus) and
# its menu's entries.
READ_ITEMS = """(() => {
    const St = imports.gi.St;
    const texts = (actor, found) => {
        if (actor instanceof St.Label && actor.visible && actor.text)
            found.push(actor.text);
        for (const child of actor.get_children())
            texts(child, found);
        return found;
    };
    const items = {};
    for (const [role, indicator] of Object.entries(Main.panel.statusArea)) {
        if (!role.startsWith('appindicator-') || !indicator)
            continue;
        items[role] = {
            label: texts(indicator, []),
            name: indicator.accessible_name,
            menu: indicator.menu._getMenuItems()
                .filter(item => item.visible && item.label?.text).map(item => item.label.text),
        };
    }
    return items;
})()"""

# Where an item and its menu's entries are on the stage (their centres), and whether the menu
# is open.
WHERE = """(() => {{
    const centre = actor => {{
        const [x, y] = actor.get_transformed_position();
        const [width, height] = actor.get_transformed_size();
        return [x + width / 2, y + height / 2];
    }};
    const indicator = Main.panel.statusArea[{role!r}];
    return {{
        item: centre(indicator),
        open: indicator.menu.isOpen,
        entries: Object.fromEntries(indicator.menu._getMenuItems()
            .filter(entry => entry.visible && entry.label?.text)
            .map(entry => [entry.label.text, centre(entry)])),
    }};
}})()"""


def unique_name(session, program):
    """The program's connection on the bus, which owns its item's bus name; kept, so that it is
    known after the program ended."""
    if not hasattr(program, "unique_name"):
        program.unique_name = e2e.wait_for(
            f"the item's bus name of process {program.pid}",
            lambda: name_owner(session, f"org.kde.StatusNotifierItem-{program.pid}-1"), timeout=20)
    return program.unique_name


def items_of(session, program):
    """The program's items in the top bar, by status-area role."""
    prefix = f"appindicator-{unique_name(session, program)}@"
    return {role: item for role, item in session.eval(READ_ITEMS).items()
            if role.startswith(prefix)}


def item_of(session, program):
    """The one item of the program, waited for."""
    def one():
        items = items_of(session, program)
        assert len(items) <= 1, f"more than one tray item of one program: {items}"
        return next(iter(items.items()), None)
    return e2e.wait_for(f"the tray item of process {program.pid}", one, timeout=20)


def check_items(session, programs):
    """Each running program has one item, and nothing else has one: Qt's own tray icon, which
    would go on the bus as an item of its own, is not there."""
    roles = set(session.eval(READ_ITEMS))
    ours = {item_of(session, program)[0] for program in programs}
    assert roles == ours, f"tray items {sorted(roles)}, of the programs {sorted(ours)}"


def wait_for_print_line(session, program, name):
    """Waits until the item's text, and the name a screen reader says for it, are what --print
    prints, read on both sides of the print so that the turn of a second between two readings is
    no mismatch; returns the line."""
    seen = [None, None, None]

    def same():
        _, before = item_of(session, program)
        printed = session.print_line(name)
        _, after = item_of(session, program)
        seen[:] = [printed, after["label"], after["name"]]
        return printed if printed and any(
            item["label"] == [printed] and item["name"] == printed
            for item in (before, after)) else None
    # A shell that shares a busy machine may draw a new item's text late.
    try:
        return e2e.wait_for(
            f"the tray item's text and name to be --print's line for {name or 'tarrowby'}", same,
            timeout=45)
    except AssertionError as error:
        raise AssertionError(f"{error}; --print said {seen[0]!r}, the item showed {seen[1]!r} "
                             f"named {seen[2]!r}")


def quit_from_menu(session, role, program):
    """The item's Quit ends the program, with status 0."""
    pick(session, role, "Quit")
    try:
        status = program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise AssertionError("Quit did not end the program")
    assert status == 0, f"the program ended with status {status} after Quit"


def check_moves_each_second(session, program):
    seen = []

    def four_lines():
        _, item = item_of(session, program)
        line = item["label"][0] if item["label"] else None
        if line and (not seen or seen[-1] != line):
            seen.append(line)
        return len(seen) >= 4
    e2e.wait_for("four lines one after the other", four_lines, timeout=10)
    seconds = [e2e.countdown_seconds(line) for line in seen]
    assert None not in seconds, f"not countdown lines: {seen}"
    steps = [later - earlier for earlier, later in zip(seconds, seconds[1:])]
    assert steps == [-1] * 3, f"the text did not move by one second at a time: {seen}"


def name_owner(session, name):
    reply = session.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                         "--object-path", "/org/freedesktop/DBus", "--method",
                         "org.freedesktop.DBus.GetNameOwner", name], check=False)
    match = re.search(r"'(:[0-9.]+)'", reply.stdout)
    return match[1] if match else None


def registered_items(session):
    reply = session.run(["gdbus", "call", "--session", "--dest", WATCHER, "--object-path",
                         "/StatusNotifierWatcher", "--method",
                         "org.freedesktop.DBus.Properties.Get", WATCHER,
                         "RegisteredStatusNotifierItems"], check=False)
    return reply.stdout


def item_signals(session, log):
    """The signals of the items' interface that dbus-monitor saw: (seconds, sender, member)."""
    found = []
    for line in session.read_log(log).splitlines():
        match = re.match(r"signal time=([0-9.]+) sender=(\S+) .*"
                         r"interface=org\.kde\.StatusNotifierItem; member=(\w+)", line)
        if match:
            found.append((float(match[1]), match[2], match[3]))
    return found


def check_signal_rate(session, seconds_program, days_program, log):
    """One label signal a second for the countdown with seconds, as its title changes, and none
    for the one in days alone over the same time; no other signal but the tool tip's and the
    title's beside the label's."""
    with_seconds = unique_name(session, seconds_program)
    in_days = unique_name(session, days_program)

    # From now on: both items are up, and what their start sent is behind.
    start = time.time()

    def labels():
        return [when for when, sender, member in item_signals(session, log)
                if when >= start and sender == with_seconds and member == "XAyatanaNewLabel"]
    e2e.wait_for(f"{LABELS_COUNTED} label signals", lambda: len(labels()) > LABELS_COUNTED,
                 timeout=LABELS_COUNTED + 20, interval=0.5)
    first, last = labels()[0], labels()[LABELS_COUNTED]
    members = {}
    for when, sender, member in item_signals(session, log):
        if first <= when <= last:
            members.setdefault(sender, {}).setdefault(member, 0)
            members[sender][member] += 1
    print(f"Over {last - first:.1f} s: {members}")
    assert last - first >= LABELS_COUNTED - 1.5, (
        f"{LABELS_COUNTED} label changes in {last - first:.1f} s: more often than the title")
    # Each label's tool tip and title follow it, the last one's perhaps after the count ends.
    for follower in ("NewToolTip", "NewTitle"):
        assert members[with_seconds].pop(follower, 0) in (LABELS_COUNTED, LABELS_COUNTED + 1), (
            members)
    assert members[with_seconds] == {"XAyatanaNewLabel": LABELS_COUNTED + 1}, members
    assert in_days not in members, f"the countdown in days alone sent signals: {members}"


def where(session, role):
    return session.eval(WHERE.format(role=role))


def double_click(session, role):
    """Double-clicks the item, which activates it where it has a menu."""
    session.click(where(session, role)["item"], count=2)


def pick(session, role, text):
    """Picks a menu entry as the user does: a right click on the item opens its menu, unless it
    is open, and a click on the entry, once the menu stands still, picks it."""
    if not where(session, role)["open"]:
        session.click(where(session, role)["item"], shell_session.SECONDARY_BUTTON)
    last = [None]

    def settled():
        now = where(session, role)
        found = now["entries"].get(text) if now["open"] else None
        settled_at = found if found and found == last[0] else None
        last[0] = found
        return settled_at
    session.click(e2e.wait_for(f"the menu entry {text!r} to stand still", settled))


def test(program):
    if not os.path.isdir(f"/usr/share/gnome-shell/extensions/{UUID}"):
        e2e.fail(f"missing gnome-shell-extension-appindicator; {e2e.INSTALL_HINT}")
    with ShellSession(program, None, UUID) as session:
        now = datetime.now(timezone.utc)
        session.write_event("tarrowby", now + timedelta(days=30, hours=5))
        session.write_event("holiday", now + timedelta(days=12, hours=12), seconds=False)
        session.start()
        session.wait_for_state(shell_session.ENABLED)
        e2e.wait_for("the extension's watcher on the bus", lambda: name_owner(session, WATCHER))

        monitor = session.spawn(["dbus-monitor", "--session",
                                 "type='signal',interface='org.kde.StatusNotifierItem'"],
                                "monitor.log")
        seconds_program = session.spawn([program], "tarrowby.log", ON_THE_SHELLS_DISPLAY)
        days_program = session.spawn([program, "--name", "holiday"], "holiday.log",
                                     ON_THE_SHELLS_DISPLAY)
        for running, name in ((seconds_program, None), (days_program, "holiday")):
            line = wait_for_print_line(session, running, name)
            e2e.wait_for(f"the menu of {name or 'tarrowby'}",
                         lambda: item_of(session, running)[1]["menu"] == MENU)
            print(f"{name or 'tarrowby'}: {line}, menu {MENU}")
        check_items(session, [seconds_program, days_program])
        check_moves_each_second(session, seconds_program)
        check_signal_rate(session, seconds_program, days_program, "monitor.log")
        monitor.terminate()

        # Killed, the program leaves nothing: the watcher sees its bus name go.
        days_program.send_signal(signal.SIGKILL)
        days_program.wait()
        e2e.wait_for("the killed program's item to go",
                     lambda: not items_of(session, days_program))
        e2e.wait_for("the watcher to forget the killed program's item",
                     lambda: unique_name(session, days_program) not in registered_items(session))

        # The tray goes (a shell that restarts) and comes back: so does the item, one only.
        session.disable()
        assert not session.eval(READ_ITEMS)
        session.enable()
        wait_for_print_line(session, seconds_program, None)
        check_items(session, [seconds_program])

        role, _ = item_of(session, seconds_program)
        quit_from_menu(session, role, seconds_program)
        e2e.wait_for("the item to go with the program", lambda: not session.eval(READ_ITEMS))
        assert unique_name(session, seconds_program) not in registered_items(session)
        session.check_no_errors(EXTENSION_FAULTS)


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby"])
