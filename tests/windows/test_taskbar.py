#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The program's task bar button and tray under Wine, started from the portable zip as a user
would. Wine's task bar overlay is a stub that logs every call with its description on the
program's standard error (the fixme channel of explorerframe), and its shell never says
TaskbarButtonCreated, so the test says it instead, as Explorer does after a restart.

- An event 40 days ahead puts "40 Days To Go!" on its button once, whatever the title does each
  second, and again when the button is made anew; an event under another name has its own.
- An event a few seconds ahead has no overlay while the title shows no days; when it comes, the
  tray icon shows the note as a balloon (Wine's shell draws it as a tool tip, whose title its
  tooltips channel logs) and the button asks for attention (Wine turns FlashWindowEx into the X
  window's demands-attention state) until the window is restored.

usage: test_taskbar.py <portable zip> <taskbar_button_created.exe>
"""

import datetime
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
import wine_session  # noqa: E402
from wine_session import RunningProgram, session_now  # noqa: E402

# Wine puts the thread's id before each line when more than the fixme channels are on.
OVERLAY = re.compile(r"^(?:[0-9a-f]+:)?fixme:explorerframe:taskbar_list_SetOverlayIcon .*"
                     r"pszDescription (L\"[^\"]*\"|\(null\))", re.M)
# The program's calls to the task bar, and the shell's work on its tray icon and balloon, which
# Wine's explorer logs where the program's own output goes when the program started it.
LOGGING = {"WINEDEBUG": "-all,fixme+explorerframe,+systray,+tooltips"}
BALLOON = re.compile(r"^.*TOOLTIPS_SetTitleT .*title = L\"The event is here!\".*$"
                     r"(?:.*\n)*?.*TOOLTIPS_TrackActivate activated", re.M)
DEMANDS_ATTENTION = "_NET_WM_STATE_DEMANDS_ATTENTION"


def overlay_calls(session, log):
    return [match[1] for match in OVERLAY.finditer(session.log(log))]


def signature_file(session, name):
    return session.profile_folder() + f"\\{name}.txt"


def check_forty_days(session, program, helper):
    """The days on the button: once for the days, again for a new button, and for each event."""
    session.set_event("tarrowby", session_now() + datetime.timedelta(days=40, hours=5),
                      signature_file(session, "tarrowby"))
    window = RunningProgram(session, session.spawn_wine([program], "forty.log", LOGGING))
    first, _ = window.counts_down()
    assert first.startswith("40 Days "), f"title {first!r}"
    calls = e2e.wait_for("the overlay on the task bar button",
                         lambda: overlay_calls(session, "forty.log"), timeout=30)
    print(f"overlay for a 40-day event: {OVERLAY.search(session.log('forty.log'))[0]}")
    assert calls == ['L"40 Days To Go!"'], f"overlay calls {calls}"

    # The title changes each second; the overlay only with the days.
    window.counts_down()
    window.counts_down()
    assert overlay_calls(session, "forty.log") == calls, overlay_calls(session, "forty.log")

    session.run_wine([helper])
    e2e.wait_for("the overlay on the new button",
                 lambda: overlay_calls(session, "forty.log") == calls * 2, timeout=30)

    session.set_event("holiday", session_now() + datetime.timedelta(days=12),
                      signature_file(session, "holiday"), units=(False, False, False))
    holiday = RunningProgram(
        session, session.spawn_wine([program, "--name", "holiday"], "holiday.log", LOGGING))
    assert holiday.title() == "12 Days To Go!", holiday.title()
    e2e.wait_for("the other event's overlay on its own button",
                 lambda: overlay_calls(session, "holiday.log") == ['L"12 Days To Go!"'],
                 timeout=30)
    session.run_wine(["taskkill", "/im", "tarrowby.exe"])


def attention(session, window):
    out = session.run(["xprop", "-id", window.window, "_NET_WM_STATE"], check=False).stdout
    return DEMANDS_ATTENTION in out


def check_arrival(session, program):
    """No days, no overlay; at the event, the balloon and the button's call for attention."""
    # Wine's shell, which shows the tray and its balloons, logs where the program that started
    # it does: started afresh by a first copy under another name, which has no days to show
    # either and stays, so that the copy for the event then starts in its own time alone.
    session.end_all()
    session.set_event("keeper", session_now() + datetime.timedelta(hours=5),
                      signature_file(session, "keeper"), units=(True, False, False))
    RunningProgram(session, session.spawn_wine([program, "--name", "keeper"], "arrival.log",
                                                LOGGING))
    session.set_event("tarrowby", session_now() + datetime.timedelta(seconds=30),
                      signature_file(session, "tarrowby"))
    window = RunningProgram(session, session.spawn_wine([program], "arrival.log", LOGGING))
    left = e2e.countdown_seconds(window.title())
    assert "Day" not in window.title() and left > 3, \
        f"title {window.title()!r}: the program took too long to start"
    e2e.wait_for("the tray icons of both copies",
                 lambda: session.log("arrival.log").count("trace:systray:add_icon") == 2,
                 timeout=30)

    balloon = e2e.wait_for("the balloon at the event",
                           lambda: BALLOON.search(session.log("arrival.log")), timeout=left + 30)
    shown = [line for line in balloon[0].splitlines()
             if "TOOLTIPS_" in line and "WindowProc" not in line]
    print("balloon at the event:\n" + "\n".join(shown))
    e2e.wait_for("the button to ask for attention", lambda: attention(session, window),
                 timeout=15)
    assert window.state() == "Iconic", window.state()
    assert overlay_calls(session, "arrival.log") == [], overlay_calls(session, "arrival.log")

    session.run(["xdotool", "windowactivate", window.window], check=False)
    e2e.wait_for("the window to be restored", lambda: window.state() == "Normal", timeout=15)
    e2e.wait_for("the call for attention to stop", lambda: not attention(session, window),
                 timeout=15)
    window.quit()


def test(session, zip_path, helper):
    program = session.unpack_portable(zip_path)
    check_arrival(session, program)
    check_forty_days(session, program, os.path.abspath(helper))


if __name__ == "__main__":
    wine_session.main(test, "<portable zip> <taskbar_button_created.exe>")
