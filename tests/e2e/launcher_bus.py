# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A private session bus for an end-to-end session, and what docks see on it: the launcher
entry's Update signals, recorded by dbus-monitor, and the answer to its Query method.

The monitor is started through the session, which ends it when it closes; nothing touches the
desktop's own bus.
"""

import os
import re

import e2e_support as e2e
from session_bus import SessionBus

INTERFACE = "com.canonical.Unity.LauncherEntry"


def parse_properties(block):
    """The a{sv} of one message as dbus-monitor or dbus-send print it, for the value types the
    launcher entry uses; each value comes with its D-Bus type name."""
    properties = {}
    for key, kind, value in re.findall(
            r'dict entry\(\s*string "([^"]*)"\s*variant\s+(int64|boolean|int32|double) (\S+)',
            block):
        if kind == "boolean":
            properties[key] = (kind, value == "true")
        elif kind == "double":
            properties[key] = (kind, float(value))
        else:
            properties[key] = (kind, int(value))
    return properties


class Update:
    def __init__(self, block):
        header = block.splitlines()[0]
        self.sender = re.search(r"sender=(\S+)", header)[1]
        self.path = re.search(r"path=([^;]+);", header)[1]
        uri = re.search(r'^\s*string "([^"]*)"', block, re.M)
        self.uri = uri[1] if uri else None
        self.properties = parse_properties(block)

    def value(self, key):
        found = self.properties.get(key)
        return found[1] if found else None

    def __repr__(self):
        return f"Update({self.sender} {self.path} {self.uri} {self.properties})"


class LauncherBus:
    """A private session bus with a monitor of the launcher entry's signals; the session's
    programs get the bus's address."""

    def __init__(self, session):
        self.session = session
        self.address = SessionBus(session).address
        self._monitor_log = os.path.join(session.root, "dbus-monitor.log")
        session.spawn(["dbus-monitor", "--address", self.address,
                       f"type='signal',interface='{INTERFACE}',member='Update'"],
                      log="dbus-monitor.log")
        # The monitor prints the loss of its own name as it turns into a monitor; from then on,
        # no signal can be missed.
        e2e.wait_for("the bus monitor", lambda: "member=NameLost" in self._log())

    def _log(self):
        return e2e.read_text(self._monitor_log) or ""

    def updates(self):
        """Every Update signal so far, in the order the bus delivered them."""
        blocks = re.split(r"^(?=\S)", self._log(), flags=re.M)
        # The monitor may be caught between the header line and the body of a signal; an
        # Update always ends with its closed a{sv}, so a block without it is still being written.
        return [Update(block) for block in blocks
                if block.startswith("signal ") and "member=Update" in block.splitlines()[0]
                and re.search(r"^\s*\]\s*$", block, re.M)]

    def query(self, destination, path):
        """The properties a dock starting now would learn from the entry's Query method, each as
        (D-Bus type, value)."""
        reply = self.session.run(
            ["dbus-send", f"--bus={self.address}", "--print-reply", f"--dest={destination}", path,
             f"{INTERFACE}.Query"], check=False)
        if reply.returncode != 0:
            raise AssertionError(f"Query failed: {reply.stderr.strip()}")
        return parse_properties(reply.stdout)
