#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The Windows installer under Wine, as a user meets it. A silent install puts exactly the zip's
files into the per-user programs folder, with a Start menu entry and an entry in Apps & features.
Started from that entry, the program comes up minimised, counts down in its title and in a
signature file of CRLF lines, keeps its settings under HKEY_CURRENT_USER and prints the same
countdown with --print. The uninstaller and the installer refuse while the program runs;
afterwards the uninstaller removes every file it installed, and the settings and the signature
file stay. An install into a folder of one's own moves an earlier one there, and with "Start at
sign-in" keeps its Startup shortcut through an update until it is uninstalled.

usage: test_installer.py <setup.exe> <portable zip> <version>
"""

import os
import re
import sys
import zipfile
import zlib

# What the Linux end-to-end runs share: polling with deadlines, and the countdown's form.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
import wine_session  # noqa: E402
from wine_session import RunningProgram, process_running  # noqa: E402

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarrowby"
SETTINGS_KEY = r"HKCU\Software\VB and VBA Program Settings\Tarrowby\tarrowby"
# The first run's signature file, in the user's profile folder: the top of drive C: takes no new
# files from a user without administrator rights.
SIGNATURE_NAME = r"\Vornak.txt"
PER_USER_FOLDER = r"\AppData\Local\Programs\Tarrowby"
START_MENU = r"\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"
OWN_FOLDER = r"C:\Apps\Countdown"
EVENT_DATE = re.compile(r"^[A-Z][a-z]+ \d{1,2}, \d{4}  \d{1,2}:\d{2}:\d{2} [AP]M$")
SIGNATURE_LINE = re.compile(r"^(.*) \((.*)\)\r\n$")


def zip_contents(path):
    """{relative path: CRC-32} of the zip's files, without a top folder that holds them all."""
    with zipfile.ZipFile(path) as archive:
        files = {info.filename: info.CRC for info in archive.infolist() if not info.is_dir()}
    tops = {name.split("/", 1)[0] for name in files}
    if len(tops) == 1 and all("/" in name for name in files):
        files = {name.split("/", 1)[1]: crc for name, crc in files.items()}
    return files


def installed_contents(folder):
    contents = {}
    for here, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(here, name)
            with open(path, "rb") as f:
                contents[os.path.relpath(path, folder).replace(os.sep, "/")] = zlib.crc32(f.read())
    return contents


class Installation:
    """What a silent install left: its folder, the user's profile and its shortcuts."""

    def __init__(self, session, expected_files, version):
        self.session = session
        key = session.reg_query(UNINSTALL_KEY)
        assert key is not None, "no entry in Apps & features after the install"
        self.folder = key["InstallLocation"][1]
        self.program = self.folder + r"\tarrowby.exe"
        self.uninstaller = self.folder + r"\uninstall.exe"
        self.key = key
        self.expected_files = expected_files
        self.version = version
        profile = session.profile_folder()
        self.signature_file = profile + SIGNATURE_NAME
        self.start_menu_entry = profile + START_MENU + r"\Tarrowby.lnk"
        self.startup_entry = profile + START_MENU + r"\StartUp\Tarrowby.lnk"

    def unix(self, windows_path):
        return self.session.unix_path(windows_path)

    def check_files(self):
        installed = installed_contents(self.unix(self.folder))
        assert installed.pop("uninstall.exe", None) is not None, "no uninstaller installed"
        missing = sorted(set(self.expected_files) - set(installed))
        extra = sorted(set(installed) - set(self.expected_files))
        assert not missing and not extra, f"installed files differ from the zip's: " \
            f"missing {missing}, not in the zip {extra}"
        changed = sorted(name for name, crc in installed.items()
                         if self.expected_files[name] != crc)
        assert not changed, f"installed files differ in content from the zip's: {changed}"

    def check_uninstall_entry(self):
        values = {name: data for name, (_, data) in self.key.items()}
        quoted = f'"{self.uninstaller}"'
        expected = {
            "DisplayName": "Tarrowby",
            "DisplayVersion": self.version,
            "Publisher": "The Tarrowby developers",
            "DisplayIcon": self.program + ",0",
            "UninstallString": quoted,
            "QuietUninstallString": quoted + " /S",
            "NoModify": "0x1",
            "NoRepair": "0x1",
        }
        wrong = {name: values.get(name) for name, want in expected.items()
                 if values.get(name) != want}
        assert not wrong, f"Apps & features entry: {wrong}, expected {expected}"
        kind, size = self.key["EstimatedSize"]
        folder = self.unix(self.folder)
        total = sum(os.path.getsize(os.path.join(folder, name)) for name in self.expected_files)
        # In KiB, as Apps & features reads it.
        assert kind == "REG_DWORD" and total / 1024 <= int(size, 16) <= total / 1024 + 1, \
            f"EstimatedSize {size} ({kind}) for {total} bytes"

    def check_shortcut(self, entry, present=True):
        path = self.unix(entry)
        if not present:
            assert not os.path.exists(path), f"{entry} is still there"
            return
        assert os.path.isfile(path), f"no shortcut {entry}"
        with open(path, "rb") as f:
            link = f.read().lower()
        target = self.program.lower()
        assert target.encode("utf-16-le") in link or target.encode("latin-1") in link, \
            f"{entry} does not start {self.program}"

    def uninstall(self):
        """Uninstalls as Apps & features does and waits for it: the uninstaller runs from a
        copy in the temporary folder, so the one started returns at once."""
        self.session.run_wine([self.uninstaller, "/S"])
        folder = self.unix(self.folder)
        e2e.wait_for("the uninstaller to remove the program's folder",
                     lambda: not os.path.exists(folder), timeout=60)
        assert self.session.reg_query(UNINSTALL_KEY) is None, "Apps & features entry is left"
        self.check_shortcut(self.start_menu_entry, present=False)
        self.check_shortcut(self.startup_entry, present=False)


def signature_line(session, installation):
    path = session.unix_path(installation.signature_file)
    try:
        with open(path, "rb") as f:
            raw = f.read().decode("utf-8")
    except FileNotFoundError:
        return None
    return SIGNATURE_LINE.match(raw)


def print_countdown(session, installation):
    """`tarrowby --print` typed at a cmd.exe prompt in the program's folder."""
    result = session.run_wine(["cmd", "/c", f"cd /d {installation.folder} && tarrowby --print"])
    return result.stdout.rstrip("\r\n")


def check_first_run(session, setup, installation):
    """From the Start menu, on a first run: the defaults, in the registry and in Vornak.txt in
    the user's profile folder."""
    session.spawn_wine(["start", "/unix", installation.unix(installation.start_menu_entry)],
                       log="first-run.log")
    program = RunningProgram(session)
    e2e.wait_for("the window to be minimised", lambda: program.state() == "Iconic", timeout=30)

    line = e2e.wait_for("a signature file that agrees with the title",
                        lambda: (m := signature_line(session, installation)) and
                        m[2] == program.title() and m, timeout=30)
    assert line[1] == "I Can't Wait!", f"signature {line[1]!r}"
    with open(session.unix_path(installation.signature_file), "rb") as f:
        print(f"first run's signature file {installation.signature_file}: {f.read()!r}")
    assert not os.path.exists(session.unix_path(r"C:" + SIGNATURE_NAME)), \
        "a signature file at the top of drive C:"

    settings = e2e.wait_for("the settings under HKEY_CURRENT_USER",
                            lambda: (v := session.reg_query(SETTINGS_KEY)) and
                            all(k in v for k in e2e.SETTINGS_KEYS) and v, timeout=30)
    values = {name: data for name, (_, data) in settings.items()}
    assert EVENT_DATE.match(values["StartDate"]), f"StartDate {values['StartDate']!r}"
    expected = {"Signature": "I Can't Wait!", "Filename": installation.signature_file, "Icon": ""}
    assert all(values[k] == v for k, v in expected.items()), f"settings {values}"
    assert all(int(values[k], 0) == 0 for k in ("ShowHours", "ShowMinutes", "ShowSeconds")), \
        f"settings {values}"

    printed = print_countdown(session, installation)
    assert printed == program.title(), f"--print printed {printed!r}, title {program.title()!r}"

    # Uninstalling or updating now would pull the files from under the running program.
    refused = session.run_wine([installation.uninstaller, "/S", "_?=" + installation.folder],
                               check=False)
    assert refused.returncode == 2, f"the uninstaller ended with {refused.returncode} while the " \
        "program ran"
    refused = session.run_wine([setup, "/S"], check=False)
    assert refused.returncode == 2, f"the installer ended with {refused.returncode} while the " \
        "program ran"
    installation.check_files()
    program.quit()
    return settings


def check_countdown(session, installation, settings):
    """With seconds shown, the title counts down and --print and the file keep up with it."""
    for name in ("ShowHours", "ShowMinutes", "ShowSeconds"):
        kind, data = settings[name]
        session.reg_add(SETTINGS_KEY, name, kind, "1" if kind == "REG_SZ" else "0x1")
    session.spawn_wine([installation.program], log="second-run.log")
    program = RunningProgram(session)
    first = program.title()
    assert "Second" in first, f"title {first!r} with seconds shown"
    later = e2e.wait_for("the title to count down", lambda: (t := program.title()) != first and t,
                         timeout=15)
    assert e2e.countdown_seconds(later) < e2e.countdown_seconds(first), f"{first!r}, then {later!r}"

    line = e2e.wait_for("a signature file with seconds",
                        lambda: (m := signature_line(session, installation)) and
                        "Second" in m[2] and m, timeout=15)
    assert e2e.COUNTDOWN.match(line[2]), f"signature file holds {line[0]!r}"

    before = e2e.countdown_seconds(program.title())
    printed = print_countdown(session, installation)
    after = e2e.countdown_seconds(program.title())
    assert e2e.COUNTDOWN.match(printed) and \
        after - 1 <= e2e.countdown_seconds(printed) <= before + 1, \
        f"--print printed {printed!r} between titles of {before} and {after} s"
    assert process_running(program.pid)
    program.quit()


def check_own_folder(session, setup, expected_files, version):
    """/D= moves an earlier installation into a folder of one's own; /StartAtSignIn adds the
    Startup shortcut, and an update over it keeps it."""
    session.run_wine([setup, "/S"])
    earlier = Installation(session, expected_files, version).folder
    for options in (["/StartAtSignIn"], []):
        session.run_wine([setup, "/S", *options, "/D=" + OWN_FOLDER])
        installation = Installation(session, expected_files, version)
        assert installation.folder == OWN_FOLDER, f"installed in {installation.folder}"
        installation.check_files()
        installation.check_shortcut(installation.startup_entry)
        assert not os.path.exists(session.unix_path(earlier)), f"{earlier} is left behind"
    installation.uninstall()


def test(session, setup, zip_path, version):
    setup = os.path.abspath(setup)
    expected_files = zip_contents(zip_path)
    session.run_wine([setup, "/S"])
    installation = Installation(session, expected_files, version)
    assert installation.folder.endswith(PER_USER_FOLDER), f"installed in {installation.folder}"
    installation.check_files()
    installation.check_uninstall_entry()
    installation.check_shortcut(installation.start_menu_entry)
    installation.check_shortcut(installation.startup_entry, present=False)

    settings = check_first_run(session, setup, installation)
    check_countdown(session, installation, settings)

    installation.uninstall()
    assert session.reg_query(SETTINGS_KEY), "uninstalling took the settings"
    assert signature_line(session, installation), "uninstalling took the signature file"

    check_own_folder(session, setup, expected_files, version)


if __name__ == "__main__":
    wine_session.main(test, "<setup.exe> <portable zip> <version>")
