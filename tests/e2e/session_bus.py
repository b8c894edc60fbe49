# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A private D-Bus session bus for an end-to-end session, with a real notification daemon
(dunst) on it and a record of every Notify call sent on it.

The bus has no service folders, so nothing is started on it behind a test's back: a service
is there only when the test starts one. Every process is ended with the session.
"""

import os
import re
import shutil
import subprocess
import sys

import e2e_support as e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import private_bus  # noqa: E402

REQUIRED_TOOLS = ("dbus-daemon", "dbus-monitor", "dbus-send", "dunst", "dunstctl")
NOTIFICATIONS = "org.freedesktop.Notifications"

class Notification:
    """One Notify call as it went over the bus."""

    def __init__(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.app_name = app_name
        self.replaces_id = replaces_id
        self.app_icon = app_icon
        self.summary = summary
        self.body = body
        self.actions = actions
        self.hints = hints
        self.timeout = timeout

    def __repr__(self):
        return repr(vars(self))


class SessionBus:
    """Starts a bus for `session` and puts its address into the session's environment, so that
    programs the session starts from then on use it."""

    def __init__(self, session):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if missing:
            e2e.fail(f"missing {', '.join(missing)}; {e2e.INSTALL_HINT}")
        self.session = session
        self.address = private_bus.start(os.path.join(session.root, "bus"), session.env,
                                         session._processes)
        session.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self._monitor_log = None

    def has_owner(self, name):
        out = self.session.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            check=False).stdout
        return "boolean true" in out

    def start_notification_daemon(self):
        """Starts dunst on the bus and the session's display, and waits until it serves."""
        self.session.spawn(["dunst"], log="dunst.log")
        e2e.wait_for("dunst on the session bus", lambda: self.has_owner(NOTIFICATIONS))

    def displayed_count(self):
        """How many notifications dunst has had: on screen, waiting and in its history."""
        out = self.session.run(["dunstctl", "count"], check=False).stdout
        return sum(int(n) for n in re.findall(r":\s*(\d+)", out))

    def record_notifications(self):
        """Starts recording Notify calls; returns once the recorder sees the bus."""
        self._monitor_log = os.path.join(self.session.root, "notify-monitor.log")
        self.session.spawn(
            ["dbus-monitor", "--session",
             f"type='method_call',interface='{NOTIFICATIONS}',member='Notify'"],
            log="notify-monitor.log")
        # A probe that matches the rule but goes to the bus itself, which refuses it: once the
        # recorder shows it, it records.
        def probe_seen():
            self.session.run(
                ["dbus-send", "--session", "--type=method_call", "--dest=org.freedesktop.DBus",
                 "/probe", f"{NOTIFICATIONS}.Notify", "string:probe"], check=False)
            return "destination=org.freedesktop.DBus" in (e2e.read_text(self._monitor_log) or "")
        e2e.wait_for("the Notify recorder", probe_seen, interval=0.2)

    def notifications(self):
        """The Notify calls sent to the notification service so far."""
        text = e2e.read_text(self._monitor_log) or ""
        found = []
        for block in re.split(r"^(?=method call )", text, flags=re.M):
            if not block.startswith("method call ") or "destination=org.freedesktop.DBus" in block:
                continue
            # The recorder may be caught in the middle of a call; the expiry time ends each one.
            if not re.search(r"^\s*\]\s*\n\s*int32 -?\d+\n", block, re.M):
                continue
            found.append(_parse_notify(block))
        return found


def _parse_notify(block):
    # Arguments in order: five plain values, the actions, the hints (a dictionary, printed as
    # key and value lines), the expiry time.
    plain, arrays, current = [], [], None
    for line in block.splitlines()[1:]:
        line = line.strip()
        if line.startswith("array ["):
            current = []
            continue
        if line == "]":
            arrays.append(current)
            current = None
            continue
        match = re.match(r"(?:variant\s+)?(string|uint32|int32|byte|boolean)\s+(.*)$", line)
        if not match:
            continue
        kind, raw = match.groups()
        value = _unquote(raw) if kind == "string" else raw if kind == "boolean" else int(raw)
        (plain if current is None else current).append(value)
    if len(plain) != 6 or len(arrays) != 2:
        raise AssertionError(f"a Notify call that does not read as one: {block!r}")
    app_name, replaces_id, app_icon, summary, body, timeout = plain
    actions, hint_items = arrays
    hints = dict(zip(hint_items[::2], hint_items[1::2]))
    return Notification(app_name, replaces_id, app_icon, summary, body, actions, hints, timeout)


def _unquote(raw):
    if len(raw) >= 2 and raw.startswith('"') and raw.endswith('"'):
        return raw[1:-1]
    return raw
