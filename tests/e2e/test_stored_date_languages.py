#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""An event date saved by the window in one language and read in another: the window of a first
run saves its event date in each of fifteen languages, and --print and the window read every one
back as the same event in C, English, German, Japanese and Brazilian Portuguese sessions. A word
that names different months in two languages ("listopad": October in Croatian, November in
Polish) is the month of the language that saved it, whoever reads it; in a date an earlier
version saved, which does not say its language, the reader's own."""

import os
import shutil
import subprocess

import e2e_support as e2e

CLOCK = "2027-06-05 10:00:00"
# A first run's event: 30 days on, at midnight, 5 July 2027.
COUNTDOWN = "30 Days To Go!"
SAVERS = ("C", "ar_EG", "de_DE", "el_GR", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pl_PL",
          "pt_BR", "ru_RU", "tr_TR", "uk_UA", "zh_CN")
READERS = ("C", "en_US", "de_DE", "ja_JP", "pt_BR")


def language_env(session, locale):
    """A session in the language of locale, as a desktop (or, for C, cron) sets it up."""
    env = dict(session.env)
    if locale == "C":
        env.update(LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")
    else:
        env.update(LC_ALL="", LANG=f"{locale}.UTF-8", LANGUAGE=locale.split("_")[0])
    env.update(e2e.fixed_clock(CLOCK))
    return env


def name_for(*locales):
    return "-".join(locale.lower().replace("_", "") for locale in locales)


def start(session, name, locale):
    process = session.spawn([session.program, "--name", name], env=language_env(session, locale),
                            log=f"{name}.log")
    return e2e.Program(session, process, name)


def print_line(session, name, locale, clock=CLOCK):
    env = {key: value for key, value in language_env(session, locale).items()
           if key != "DISPLAY"}
    env.update(e2e.fixed_clock(clock))
    result = subprocess.run([session.program, "--name", name, "--print"], env=env,
                            capture_output=True, text=True, timeout=30, check=False)
    assert result.returncode == 0 and result.stderr == "", f"{name} in {locale}: {result}"
    return result.stdout


def save_in_each_language(session):
    """The window's first run saves the event date; five at a time, each under its own name."""
    saved = {}
    for first in range(0, len(SAVERS), 5):
        batch = SAVERS[first:first + 5]
        windows = [start(session, name_for(saver), saver) for saver in batch]
        for saver, window in zip(batch, windows):
            stored = e2e.wait_for(f"the date saved in {saver}", lambda: (
                e2e.read_settings(session.settings_path(name_for(saver))) or {}).get("Signature")
                and e2e.read_settings(session.settings_path(name_for(saver))))
            saved[saver] = stored["StartDate"]
            e2e.wait_for(f"the {saver} window's title", lambda: window.title() == COUNTDOWN)
        for window in windows:
            window.stop()
    # Each in its own words: the languages did reach the window.
    assert saved["C"] == "July 5, 2027  12:00:00 AM", saved
    assert saved["de_DE"] == "Juli 5, 2027  12:00:00 AM", saved
    assert len(set(saved.values())) >= 12, saved
    return saved


def listopad_both_ways(session):
    """A first run's event is 30 days on: from 5 September it is 5 October, "listopad 5" in
    Croatian; from 6 October it is 5 November, "listopad 5" in Polish. Each reads as its own
    month in the other's session, in the window and in --print, and in those of no language."""
    for saver, clock in (("hr_HR", "2027-09-05 10:00:00"), ("pl_PL", "2027-10-06 10:00:00")):
        env = language_env(session, saver)
        env.update(e2e.fixed_clock(clock))
        name = f"listopad-{name_for(saver)}"
        process = session.spawn([session.program, "--name", name], env=env, log=f"{name}.log")
        window = e2e.Program(session, process, name)
        stored = e2e.wait_for(f"the date saved in {saver}", lambda: (
            e2e.read_settings(session.settings_path(name)) or {}).get("StartDate"))
        assert stored == "listopad 5, 2027  12:00:00 AM", stored
        e2e.wait_for(f"the {saver} window's title", lambda: window.title() == COUNTDOWN)
        window.stop()
        for reader in ("hr_HR", "pl_PL", "C", "en_US", "de_DE"):
            line = print_line(session, name, reader, clock)
            assert line == f"{COUNTDOWN}\n", f"{saver}'s date in {reader}: {line!r}"
        reader = "pl_PL" if saver == "hr_HR" else "hr_HR"
        env = language_env(session, reader)
        env.update(e2e.fixed_clock(clock))
        process = session.spawn([session.program, "--name", name], env=env, log=f"{name}-2.log")
        window = e2e.Program(session, process, name)
        e2e.wait_for(f"{saver}'s date in a {reader} window", lambda: window.title() == COUNTDOWN)
        window.stop()


def test(session):
    saved = save_in_each_language(session)

    for saver in SAVERS:
        for reader in READERS:
            line = print_line(session, name_for(saver), reader)
            assert line == f"{COUNTDOWN}\n", f"{saved[saver]!r} in {reader}: {line!r}"

    # The windows of five sessions at once, each with its own copy of the settings.
    for saver in SAVERS:
        windows = []
        for reader in READERS:
            name = name_for(saver, reader)
            shutil.copyfile(session.settings_path(name_for(saver)), session.settings_path(name))
            windows.append((reader, start(session, name, reader)))
        for reader, window in windows:
            e2e.wait_for(f"{saved[saver]!r} in a {reader} window", lambda: window.title() == COUNTDOWN)
        for _, window in windows:
            window.stop()

    listopad_both_ways(session)

    # Saved by an earlier version, which does not say its language: the reader's own decides.
    os.makedirs(os.path.dirname(session.settings_path("listopad")), exist_ok=True)
    shutil.copyfile(session.settings_path(name_for("C")), session.settings_path("listopad"))
    settings = e2e.read_settings(session.settings_path("listopad"))
    settings["StartDate"] = "listopad 5, 2027  12:00:00 AM"
    del settings["StartDateLanguage"]
    e2e.write_settings(session.settings_path("listopad"), settings)
    assert print_line(session, "listopad", "hr_HR") == "122 Days To Go!\n"
    assert print_line(session, "listopad", "pl_PL") == "153 Days To Go!\n"


if __name__ == "__main__":
    e2e.main(test)
