# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A D-Bus session bus of a test's own: no service folders, so that nothing is started on it
behind the test's back, and eavesdropping allowed, so that a monitor sees every call."""

import os
import subprocess

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def start(folder, env, processes):
    """Starts the bus with its socket in `folder` (made here, the caller's alone) and returns
    its address; the daemon joins `processes`, for its owner to end."""
    os.makedirs(folder, mode=0o700)
    config = os.path.join(folder, "session.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(CONFIG.format(folder=folder))
    daemon = subprocess.Popen(
        ["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile", "--print-address=1"],
        env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes.append(daemon)
    address = daemon.stdout.readline().strip()
    daemon.stdout.close()
    if not address:
        raise AssertionError("the session bus did not start")
    return address
