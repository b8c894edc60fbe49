#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The program's window on the shell's own Wayland display, whose protocol tells a program
nothing of its window being minimised and has no request to undo it. The window starts
minimised; a double-click on the program's tray item (Debian's AppIndicator extension) and the
item's "Show the Window" each bring it back in front with the focus, as does a later start of the
same event from the shell's launcher; a later start from a terminal, which brings no token for
the focus, brings it back all the same. Each time the window keeps its size.

    test_window_forward.py <tarrowby>
"""

import json
import os
import shlex
import subprocess
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e
from test_tray_item import (EXTENSION_FAULTS, ON_THE_SHELLS_DISPLAY, UUID, WATCHER, double_click,
                            item_of, name_owner, pick, quit_from_menu,
                            wait_for_print_line)

# The program's windows as the shell has them. A window shown afresh is on the screen once it has
# a size, which its first picture gives it.
WINDOWS = """(() => global.get_window_actors()
    .filter(actor => actor.meta_window.get_pid() === {pid})
    .map(actor => {{
        const frame = actor.meta_window.get_frame_rect();
        return {{
            minimised: actor.meta_window.minimized,
            onScreen: actor.visible && frame.width > 0 && frame.height > 0,
            focused: actor.meta_window.has_focus(),
            size: [frame.width, frame.height],
        }};
    }}))()"""

MINIMISE = """(() => {{
    global.get_window_actors().map(actor => actor.meta_window)
        .filter(window => window.get_pid() === {pid}).forEach(window => window.minimize());
    return true;
}})()"""

# Starts a command as the shell's launcher does, with the startup notification that gives it the
# token for its window to take the focus.
LAUNCH = """(() => {{
    const Gio = imports.gi.Gio;
    const command = Gio.AppInfo.create_from_commandline({command}, 'tarrowby',
        Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION);
    const context = global.create_app_launch_context(
        global.display.get_current_time_roundtrip(), -1);
    for (const [name, value] of Object.entries({environment}))
        context.setenv(name, value);
    command.launch([], context);
    return true;
}})()"""


def window_of(session, program):
    """The program's one window, waited for."""
    def one():
        windows = session.eval(WINDOWS.format(pid=program.pid))
        assert len(windows) <= 1, f"more than one window: {windows}"
        return windows[0] if windows else None
    return e2e.wait_for(f"the window of process {program.pid}", one, timeout=20)


def minimise(session, program):
    session.eval(MINIMISE.format(pid=program.pid))
    e2e.wait_for("the window to be minimised", lambda: window_of(session, program)["minimised"])


def check_in_front(session, program, size, how, focused=True):
    """Waits for the window to be back on the screen from its minimised state, with the focus
    unless the compositor was given no token for it, and at its size."""
    seen = []

    def back():
        seen.append(window_of(session, program))
        shown = seen[-1]["onScreen"] and not seen[-1]["minimised"]
        return seen[-1] if shown and (seen[-1]["focused"] or not focused) else None
    try:
        window = e2e.wait_for(f"the window back in front after {how}", back)
    except AssertionError as error:
        raise AssertionError(f"{error}; the window: {seen[-1]}") from None
    assert window["size"] == size, f"the window's size was {size}, after {how} {window['size']}"
    print(f"{how}: {window}")


def test(program):
    if not os.path.isdir(f"/usr/share/gnome-shell/extensions/{UUID}"):
        e2e.fail(f"missing gnome-shell-extension-appindicator; {e2e.INSTALL_HINT}")
    with ShellSession(program, None, UUID) as session:
        # In days alone, so that the item, whose text is in the top bar, stands still.
        session.write_event("tarrowby", datetime.now(timezone.utc) + timedelta(days=30),
                            seconds=False)
        session.start()
        session.wait_for_state(shell_session.ENABLED)
        e2e.wait_for("the extension's watcher on the bus", lambda: name_owner(session, WATCHER))

        running = session.spawn([program], "tarrowby.log", ON_THE_SHELLS_DISPLAY)
        wait_for_print_line(session, running, None)
        role, _ = item_of(session, running)
        e2e.wait_for("the window minimised from the start",
                     lambda: window_of(session, running)["minimised"])
        size = window_of(session, running)["size"]

        double_click(session, role)
        check_in_front(session, running, size, "a double-click on the tray item")

        minimise(session, running)
        pick(session, role, "Show the Window")
        check_in_front(session, running, size, "the menu's Show the Window")

        minimise(session, running)
        later = subprocess.run([program], env=dict(session.env, **ON_THE_SHELLS_DISPLAY),
                               capture_output=True, text=True, timeout=30)
        assert later.returncode == 0, f"the later start ended with {later.returncode}: {later}"
        check_in_front(session, running, size, "a later start from a terminal", focused=False)

        minimise(session, running)
        session.eval(LAUNCH.format(command=json.dumps(shlex.quote(session.program)),
                                   environment=json.dumps(ON_THE_SHELLS_DISPLAY)))
        check_in_front(session, running, size, "a later start from the shell's launcher")

        quit_from_menu(session, role, running)
        session.check_no_errors(EXTENSION_FAULTS)


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby"])
