#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What Orca, the screen reader, says of the window: the countdown when the window comes back
from the task bar and takes the focus, nothing more while the countdown ticks with its seconds
shown, the current countdown when the user asks for the title, a failure in the status line once
as it appears, and the About dialog's words as it is shown."""

import os
import re
import shutil
import sys

import e2e_support as e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen_reader  # noqa: E402

CLOCK = "2026-07-05 10:00:00"
# Seconds shown: the title and the label change every second.
SETTINGS = {
    "StartDate": "July 5, 2029  10:00:00 AM",
    "Signature": "Anna",
    "ShowHours": "1",
    "ShowMinutes": "1",
    "ShowSeconds": "1",
    "Icon": "",
}
QUIET_TICKS = 10
# A countdown within an utterance, which may name the role after it ("... To Go! frame.").
SPOKEN_COUNTDOWN = re.compile(r"(?:\d+ (?:Day|Hour|Minute|Second)s? )+To Go!")


def countdowns(said):
    """The countdowns among the utterances, in seconds."""
    return [e2e.countdown_seconds(match[0])
            for utterance in said for match in SPOKEN_COUNTDOWN.finditer(utterance)]


def title_seconds(window):
    return e2e.countdown_seconds(window.title())


def heard_current_countdown(reader, window, since):
    """Waits for a countdown among the utterances since `since` that is the window's, give or take
    the seconds that pass while Orca speaks."""
    def heard(said):
        now = title_seconds(window)
        return any(abs(seconds - now) <= 3 for seconds in countdowns(said))
    reader.wait_for(f"the countdown, as the title says it ({window.title()!r})", heard,
                    since=since)


def ask_for_the_title(session, reader, window, attempts=3):
    """Orca hears each key before the program does, and Qt gives it a tenth of a second to answer:
    on a busy machine the key may reach the window instead (the keypad's Enter is OK, which
    minimises it). Then the window is brought back and the command given again."""
    for attempt in range(1, attempts + 1):
        mark = reader.mark()
        session.run(["xdotool", "key", "Insert+KP_Enter"])
        try:
            heard_current_countdown(reader, window, mark)
            return
        except AssertionError:
            if attempt == attempts or "keyEventError" not in session.log("tarrowby"):
                raise
            window.activate()


def test(session):
    folder = session.path("signatures")
    os.makedirs(folder)
    e2e.write_settings(session.settings_path(),
                       dict(SETTINGS, Filename=os.path.join(folder, "sig.txt")))
    with screen_reader.AccessibilityBus(session.env, session.root) as bus, \
            screen_reader.ScreenReader(bus, session.root) as reader:
        session.env.update(bus.env)
        window = session.start(clock=CLOCK, moving=True)
        e2e.wait_for("the countdown in the title", lambda: title_seconds(window))

        # Back from the task bar with the focus: the countdown first, then the focused button.
        mark = reader.mark()
        window.activate()
        heard_current_countdown(reader, window, mark)
        reader.wait_for("the focused OK button", lambda said: any("OK" in s for s in said),
                        since=mark)

        # Ten ticks with the window in front and its seconds changing: not one of them spoken.
        mark = reader.mark()
        start = title_seconds(window)
        e2e.wait_for(f"{QUIET_TICKS} ticks", lambda: start - title_seconds(window) >= QUIET_TICKS,
                     timeout=QUIET_TICKS + 10)
        said = reader.utterances(mark)
        assert not countdowns(said), f"the ticks were spoken: {said!r}"

        # Orca's "speak the title bar" (Insert with the keypad's Enter) tells the countdown as it
        # stands now.
        ask_for_the_title(session, reader, window)

        # The signature file's folder goes: the status line says so, and is announced once, not
        # at each tick that fails again.
        mark = reader.mark()
        shutil.rmtree(folder)
        failure = "Cannot write the signature file"
        reader.wait_for("the failure announced",
                        lambda said: any(failure in utterance for utterance in said), since=mark)
        start = title_seconds(window)
        e2e.wait_for("three more ticks", lambda: start - title_seconds(window) >= 3)
        said = [utterance for utterance in reader.utterances(mark) if failure in utterance]
        assert len(said) == 1, f"the failure was announced {len(said)} times: {said!r}"

        # The About dialog is read as it is shown: its title, the program and what it does.
        mark = reader.mark()
        session.run(["xdotool", "key", "alt+a"])
        reader.wait_for("the About dialog read out", lambda said: all(
            any(words in utterance for utterance in said)
            for words in ("About Tarrowby", "Version", "This is a countdown timer")), since=mark)
        # Closed as the window manager closes it, not by a key: Qt 6.4's bridge to the screen
        # reader holds each key until the reader answers and then loses it, never freed, if the
        # key's widget has gone meanwhile, as the dialog's has once Escape's press closed it.
        session.run(["wmctrl", "-c", "About Tarrowby"])
        e2e.wait_for("the About dialog closed", lambda: session.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^About Tarrowby$"],
            check=False).returncode != 0)

        window.stop()


if __name__ == "__main__":
    e2e.main(test)
