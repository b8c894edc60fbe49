#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What the top bar says when there is no countdown to show, in a German session, each in the
words of the extension's German catalogue, and in the clock's colour in the shell's normal and
high contrast styles: a name with no event says how to set one, and shows the countdown once it
is set; so does one whose stored date no language reads, with the program's line that quotes
it; a name the program refuses says so with the program's own words;
a countdown whose program ends is started again after waits that grow; and with no program on
the search path it says that it is not installed, until the program is back, on a machine
with a copy of its own installed as well. None of it floods the journal.

    test_top_bar_states.py <built tarrowby> <extension folder> <uuid> <gettext domain>
"""

import contextlib
import gettext
import os
import shutil
import signal
import tempfile
import time
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

LANGUAGE = "de"
UNREAD_DATE = "Smarch 5, 2027  6:30:00 PM"
# A wait may end a little early by the clock the test reads, never by half a second.
SLACK = 0.5


def state(session, uuid, name=None):
    return session.top_bar().get(f"{uuid}/{name}" if name else uuid) or {}


def wait_for_label(session, uuid, name, text, words):
    """Waits until the event's indicator shows text, and a screen reader is given it with the
    event's name for a further event, in the catalogue's words."""
    def shown():
        found = state(session, uuid, name)
        return found if found.get("line") == text else None
    # Read with the label, as a wait that shows "Countdown stopped" may end at any moment.
    found = e2e.wait_for(f"{name or 'tarrowby'} to show {text!r}", shown, timeout=20)
    spoken = words("%s: %s").replace("%s", name, 1).replace("%s", text, 1) if name else text
    assert found["name"] == spoken, found


def wait_for_countdown(session, uuid, name=None):
    def same():
        printed = session.print_line(name)
        return printed and state(session, uuid, name).get("line") == printed
    e2e.wait_for(f"the countdown of {name or 'tarrowby'}", same, timeout=20)


def own_watch(session):
    found = [pid for pid, argv in session.children() if argv[1:] == ["--print", "--watch"]]
    return found[0] if found else None


# The text colour of the clock and of every label of the extension's in the top bar, and the
# shell's stylesheet that gives it.
COLOURS = """(() => {
    const colour = actor => {
        const c = actor.get_theme_node().get_foreground_color();
        return [c.red, c.green, c.blue, c.alpha];
    };
    const clock = Main.panel.statusArea.dateMenu._clockDisplay;
    const labels = [];
    const walk = actor => {
        const classes = (actor.get_style_class_name?.() ?? '').split(' ');
        if (classes.includes('tarrowby-countdown') || classes.includes('tarrowby-event-name'))
            labels.push([actor.text, colour(actor)]);
        for (const child of actor.get_children())
            walk(child);
    };
    walk(Main.panel);
    const stylesheet = clock.get_theme_node().get_theme().default_stylesheet.get_basename();
    return {stylesheet, clock: colour(clock), labels};
})()"""


def check_colours(session, words):
    """Every label of the extension's, the countdown, an event's name and the short word of a
    waiting event, reads in the colour of the clock, in the shell's own style and in its high
    contrast style alike."""
    for high_contrast in (False, True):
        session.gsettings("org.gnome.desktop.a11y.interface", "high-contrast",
                          "true" if high_contrast else "false")

        def same():
            found = session.eval(COLOURS)
            if ("high-contrast" in found["stylesheet"]) != high_contrast:
                return None
            return found if all(colour == found["clock"] for _, colour in found["labels"]) \
                else None
        try:
            found = e2e.wait_for(f"the labels in the clock's colour (high contrast "
                                 f"{high_contrast})", same, timeout=10)
        except AssertionError:
            raise AssertionError(f"not all in the clock's colour (high contrast "
                                 f"{high_contrast}): {session.eval(COLOURS)}") from None
        texts = [text for text, _ in found["labels"]]
        assert words("No event set") in texts and len(texts) >= 3, texts
        print(f"{found['stylesheet']}: {len(texts)} labels in the clock's colour")


def check_restarts(session, uuid, words):
    """Ends the program under the top bar three times: the program is started again after a
    wait twice the last, and during the longest wait the top bar says that the countdown
    stopped."""
    waits = []
    for attempt in range(3):
        old = e2e.wait_for("the own event's watch", lambda: own_watch(session))
        os.kill(old, signal.SIGTERM)
        ended = time.monotonic()
        if attempt == 2:
            wait_for_label(session, uuid, None, words("Countdown stopped"), words)
        new = e2e.wait_for("a new watch", lambda: (own_watch(session) or old) != old
                           and own_watch(session), timeout=30, interval=0.02)
        waits.append(time.monotonic() - ended)
        assert new != old
    print(f"restarted after {', '.join(f'{wait:.2f}' for wait in waits)} s")
    for wait, least in zip(waits, (1, 2, 4)):
        assert least - SLACK <= wait <= least + 3, f"waits {waits}, wanted 1, 2 and 4 s"
    wait_for_countdown(session, uuid)


@contextlib.contextmanager
def installed_copy():
    """A tarrowby of the machine's own on the search path, as where the program's package is
    installed, which says so if it is ever run: the top bar must count with the program under
    test alone, and say that none is installed once that is gone."""
    folder = tempfile.mkdtemp(prefix="tarrowby-installed-")
    path = os.environ.get("PATH", "/usr/bin:/bin")
    try:
        copy = os.path.join(folder, "tarrowby")
        with open(copy, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\necho 'the installed tarrowby'\n")
        os.chmod(copy, 0o755)
        os.environ["PATH"] = f"{folder}{os.pathsep}{path}"
        yield
    finally:
        os.environ["PATH"] = path
        shutil.rmtree(folder, ignore_errors=True)


def test(program, extension, uuid, domain):
    catalogue = gettext.translation(domain, os.path.join(extension, "locale"), [LANGUAGE])
    words = catalogue.gettext
    assert words("No event set") != "No event set", "the German catalogue lacks the words"

    with installed_copy(), ShellSession(program, extension, uuid, language=LANGUAGE) as session:
        session.write_event("tarrowby", datetime.now(timezone.utc) + timedelta(days=2))
        session.write_event("broken", None, stored=UNREAD_DATE)
        session.set_events(["nosuch", "bad/name", "broken"])
        session.start()
        session.wait_for_state(shell_session.ENABLED)
        wait_for_countdown(session, uuid)

        how = words("No event date is set for “%s”, or the one stored cannot be read. Choose "
                    "Open the Event’s Window, set the event date there and press OK. The "
                    "countdown appears here within half a minute.")
        for name in ("nosuch", "broken"):
            wait_for_label(session, uuid, name, words("No event set"), words)
            menu = state(session, uuid, name)["menu"]
            assert any(text.startswith(f"{how.replace('%s', name)}\n\ntarrowby: ")
                       for text in menu), menu
            assert words("Open the Event’s Window") in menu, menu
        # The program's line quotes the date as it stands, never a countdown from nothing.
        assert any(UNREAD_DATE in text for text in state(session, uuid, "broken")["menu"])

        wait_for_label(session, uuid, "bad/name", words("Unusable event name"), words)
        # The program's own complaint, in its own German, follows the extension's words.
        menu = state(session, uuid, "bad/name")["menu"]
        said = words("Tarrowby does not take “%s” as the name of an event. Change it in the "
                     "settings.").replace("%s", "bad/name")
        assert any(text.startswith(f"{said}\n\ntarrowby: ") and "--name" in text
                   for text in menu), menu
        assert words("Open the Event’s Window") not in menu, menu

        check_colours(session, words)
        check_restarts(session, uuid, words)

        # Once the event is set, trying again at once shows it.
        session.write_event("nosuch", datetime.now(timezone.utc) + timedelta(hours=7))
        session.eval(f"""(() => {{
            const menu = Main.panel.statusArea[UUID + '/nosuch'].menu;
            menu._getMenuItems().find(i => i.label?.text === {words('Try Again Now')!r})
                .activate(null);
            return true;
        }})()""")
        wait_for_countdown(session, uuid, "nosuch")

        # Without the program every event says so, and counts again soon after it is back.
        session.disable()
        session.uninstall_program()
        session.enable()
        wait_for_label(session, uuid, None, words("Tarrowby is not installed"), words)
        wait_for_label(session, uuid, "nosuch", words("Tarrowby is not installed"), words)
        menu = state(session, uuid)["menu"]
        assert words("The tarrowby program is not installed, or not on the search path. "
                     "Install it, then choose Try Again Now.") in menu, menu
        session.install_program()
        wait_for_countdown(session, uuid)
        wait_for_countdown(session, uuid, "nosuch")

        # One line for each change to a failure (seven in all, and up to three of the event
        # whose date stays unread), not one for each retry.
        journal = [line for line in session.log().splitlines() if "Tarrowby:" in line]
        assert len(journal) <= 11, "\n".join(journal)
        session.check_no_errors()


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby", "extension folder", "uuid", "domain"])
