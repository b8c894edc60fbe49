# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A private session bus for an end-to-end session, and what docks see on it: the launcher
entry's Update signals, recorded by dbus-monitor, and the answer to its Query method.

The bus and the monitor are started through the session, which ends them by their ids when it
closes; nothing touches the desktop's own bus.
"""

import os
import re
import shutil

import e2e_support as e2e

INTERFACE = "com.canonical.Unity.LauncherEntry"
REQUIRED_TOOLS = ("dbus-daemon", "dbus-monitor", "dbus-send")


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
    """Starts a private session bus and a monitor of the launcher entry's signals, and gives the
    session's programs the bus's address."""

    def __init__(self, session):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if missing:
            e2e.fail(f"missing {', '.join(missing)}; {e2e.INSTALL_HINT}")
        self.session = session
        # Its socket in the session's runtime folder, where a program without an address would
        # look for it too.
        socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "bus")
        session.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                       f"--address=unix:path={socket}", "--print-address=1"],
                      log="dbus-daemon.log")
        self.address = e2e.wait_for("the private session bus", self._printed_address)
        session.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self._monitor_log = os.path.join(session.root, "dbus-monitor.log")
        session.spawn(["dbus-monitor", "--address", self.address,
                       f"type='signal',interface='{INTERFACE}',member='Update'"],
                      log="dbus-monitor.log")
        # The monitor prints the loss of its own name as it turns into a monitor; from then on,
        # no signal can be missed.
        e2e.wait_for("the bus monitor", lambda: "member=NameLost" in self._log())

    def _printed_address(self):
        log = e2e.read_text(os.path.join(self.session.root, "dbus-daemon.log")) or ""
        found = re.search(r"^(unix:\S+)\n", log, re.M)
        return found[1] if found else None

    def _log(self):
        return e2e.read_text(self._monitor_log) or ""

    def updates(self):
        """Every Update signal so far, in the order the bus delivered them."""
        blocks = re.split(r"^(?=\S)", self._log(), flags=re.M)
        return [Update(block) for block in blocks
                if block.startswith("signal ") and "member=Update" in block.splitlines()[0]]

    def query(self, destination, path):
        """The properties a dock starting now would learn from the entry's Query method, each as
        (D-Bus type, value)."""
        reply = self.session.run(
            ["dbus-send", f"--bus={self.address}", "--print-reply", f"--dest={destination}", path,
             f"{INTERFACE}.Query"], check=False)
        if reply.returncode != 0:
            raise AssertionError(f"Query failed: {reply.stderr.strip()}")
        return parse_properties(reply.stdout)
