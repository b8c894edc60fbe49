#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The built program in each language the session can ask for: --print, --signature and the
window's title and signature file keep the countdown's English words; --help, a wrong command line
and a name with no event speak the language, the option parser's complaint in Qt's own
translation."""

import subprocess

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"
LANGUAGES = ("ar", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN")


def language_env(session, language, clock=CLOCK):
    """A session in `language` as a desktop sets it up, with no display, with the clock set."""
    env = {key: value for key, value in session.env.items()
           if key not in ("DISPLAY", "LC_ALL", "QT_QPA_PLATFORM")}
    env.update(LANGUAGE=language, LANG=f"{language}.UTF-8")
    env.update(e2e.fixed_clock(clock))
    return env


def run(session, language, *args):
    return subprocess.run([session.program, *args], env=language_env(session, language),
                          capture_output=True, text=True, timeout=30, check=False)


def test(session):
    signature_file = session.path("sig.txt")
    e2e.write_settings(session.settings_path(), {
        "StartDate": "December 31, 2026  11:00:00 PM",
        "Signature": "Anna",
        "Filename": signature_file,
        "ShowHours": "1",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    asked = (("--print",), ("--signature",), ("--help",), ("--bogus",),
             ("--name", "nothing", "--print"))
    english = {args: run(session, "C", *args) for args in asked}
    assert english[("--print",)].stdout == "179 Days 13 Hours To Go!\n", english
    assert english[("--bogus",)].stderr.startswith("tarrowby: Unknown option 'bogus'."), english

    for language in LANGUAGES:
        for args in (("--print",), ("--signature",)):
            result = run(session, language, *args)
            assert result.returncode == 0 and result.stderr == "", f"{language}: {result}"
            assert result.stdout == english[args].stdout, f"{language} {args}: {result.stdout!r}"
        helped = run(session, language, "--help")
        assert helped.returncode == 0 and "--signature" in helped.stdout, f"{language}: {helped}"
        assert helped.stdout != english[("--help",)].stdout, f"{language}: --help in English"
        wrong = run(session, language, "--bogus")
        assert wrong.returncode == 2 and "bogus" in wrong.stderr, f"{language}: {wrong}"
        assert "Unknown option" not in wrong.stderr and "--help" in wrong.stderr, (
            f"{language}: {wrong.stderr!r}")
        missing = run(session, language, "--name", "nothing", "--print")
        assert missing.returncode == 1 and missing.stdout == "", f"{language}: {missing}"
        assert session.settings_path("nothing") in missing.stderr, f"{language}: {missing}"
        assert missing.stderr != english[("--name", "nothing", "--print")].stderr, (
            f"{language}: {missing.stderr!r}")

    # The window in Arabic, mirrored, still titles and signs in English.
    window = session.start(clock=CLOCK, extra_env={"LANGUAGE": "ar", "LC_ALL": "",
                                                   "LANG": "ar_EG.UTF-8"})
    e2e.wait_for("the window title",
                 lambda: window.title() == english[("--print",)].stdout.rstrip("\n"))
    e2e.wait_for("the signature file",
                 lambda: e2e.read_text(signature_file) == english[("--signature",)].stdout)
    window.stop()


if __name__ == "__main__":
    e2e.main(test)
