# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A private Windows for the end-to-end runs of the Windows build: a fresh Wine prefix with its
own home, on a private X display with IceWM (which manages every new window at once, as the
program's minimised start needs), and the means to look at what a Windows program left there:
files, registry keys and X windows.

Nothing here touches the user's own display, home or Wine prefix; when the session closes,
everything running in the prefix is ended and the folder goes.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import e2e_support as e2e

INSTALL_HINT = "run scripts/install-deps.sh windows to install what the Windows tests need"


def find_wine():
    """Debian's wine64 loader and the wineserver beside it, or None where Wine is missing."""
    for folder in ("/usr/lib/wine", "/usr/lib64/wine"):
        loader = os.path.join(folder, "wine64")
        if os.access(loader, os.X_OK):
            return loader, os.path.join(folder, "wineserver")
    loader = shutil.which("wine64")
    if loader:
        return loader, shutil.which("wineserver") or "wineserver"
    return None


def process_running(pid):
    """Whether a process runs: a process that ended but whose parent went first stays a zombie
    until init reaps it, which a container's init may never do."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


SETTINGS_KEY = r"HKCU\Software\VB and VBA Program Settings\Tarrowby"
# What Wine's start-up says when it could not start a program it was asked for.
WINE_COULD_NOT_START = "ShellExecuteEx failed"
REG_VALUE = re.compile(r"^    (.+?)    (REG_[A-Z_]+)(?:    (.*))?$")


class WineSession:
    """A context manager; the prefix is ready to use once it is constructed."""

    def __init__(self):
        wine = find_wine()
        missing = [tool for tool in ("Xvfb", "icewm", "xdotool", "xprop") if not shutil.which(tool)]
        if wine is None:
            missing.append("wine64")
        if missing:
            e2e.fail(f"missing {', '.join(missing)}; {INSTALL_HINT}")
        self.wine, self.wineserver = wine
        self.root = tempfile.mkdtemp(prefix="tarrowby-wine-")
        self.prefix = os.path.join(self.root, "prefix")
        home = os.path.join(self.root, "home")
        os.makedirs(home)
        os.makedirs(os.path.join(self.root, "icewm"))
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "USER": os.environ.get("USER", "tester"),
            "LANG": "C.UTF-8",
            "TZ": "UTC",
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # No prompts to install Mono or Gecko, and no menu entries for the Linux desktop
            # from the shortcuts the installer makes.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            # An empty configuration folder: IceWM as it comes, whatever the user set up.
            "ICEWM_PRIVCFG": os.path.join(self.root, "icewm"),
        }
        self._processes = []
        try:
            self._start_display()
            self.run_wine(["wineboot", "-i"], timeout=180)
            # wineboot returns while the prefix's setup still runs in the background, and a
            # program started meanwhile may not be found (cmd.exe among them).
            self.run([self.wineserver, "-w"], timeout=180)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _start_display(self):
        self.env["DISPLAY"] = e2e.start_xvfb(self._processes)
        self.spawn(["icewm"], log="icewm.log")
        # IceWM names itself on the root window once it has taken over the screen.
        e2e.wait_for("IceWM", lambda: "window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, timeout=30)

    def run(self, argv, check=True, timeout=120):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check,
                              timeout=timeout)

    def run_wine(self, argv, check=True, timeout=120):
        """Runs a Windows program to its end; argv[0] is a Windows path or a program Wine has."""
        # Now and then Wine fails to find one of its own programs (reg, cmd, taskkill) and says
        # so through ShellExecuteEx; that says nothing of the program under test, so such a
        # start is tried again. A path of ours is never retried: there it would be a fault.
        own_tool = not any(separator in argv[0] for separator in "\\/")
        for _ in range(3 if own_tool else 1):
            result = subprocess.run([self.wine] + argv, env=self.env, capture_output=True,
                                    timeout=timeout)
            result.stdout = result.stdout.decode("utf-8", "replace")
            result.stderr = result.stderr.decode("utf-8", "replace")
            if WINE_COULD_NOT_START not in result.stdout + result.stderr:
                break
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} ended with status {result.returncode}: "
                                 f"{result.stdout}{result.stderr}")
        return result

    def spawn(self, argv, log, extra_env=None):
        out = open(os.path.join(self.root, log), "ab")
        process = subprocess.Popen(argv, env=dict(self.env, **(extra_env or {})), stdout=out,
                                   stderr=subprocess.STDOUT)
        out.close()
        self._processes.append(process)
        return process

    def spawn_wine(self, argv, log, extra_env=None):
        """Starts a Windows program and returns its process, which is the program itself: Wine
        runs it in the process it was started as, the one its windows name."""
        return self.spawn([self.wine] + argv, log, extra_env)

    def log(self, name):
        return e2e.read_text(os.path.join(self.root, name)) or ""

    def end_all(self):
        """Ends everything the prefix runs at once, as when the Windows session ends: the server
        and every program, services and shell included, with no chance to clean up. The next
        program starts them again, with its own environment and output."""
        for option in ("-k", "-w"):
            subprocess.run([self.wineserver, option], env=self.env, capture_output=True,
                           timeout=60, check=False)

    def profile_folder(self):
        """The user's profile folder, %USERPROFILE%, as a Windows path."""
        return self.run_wine(["cmd", "/c", "echo", "%USERPROFILE%"]).stdout.strip()

    def unpack_portable(self, zip_path, folder=r"C:\Tarrowby"):
        """Unpacks the portable zip as a user would, into folder on drive C:, and returns the
        Windows path of the program in it."""
        target = self.unix_path(folder)
        with zipfile.ZipFile(zip_path) as archive:
            names = [info.filename for info in archive.infolist() if not info.is_dir()]
            tops = {name.split("/", 1)[0] for name in names}
            strip = len(tops) == 1 and all("/" in name for name in names)
            for info in archive.infolist():
                if info.is_dir():
                    continue
                name = info.filename.split("/", 1)[1] if strip else info.filename
                path = os.path.join(target, *name.split("/"))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with archive.open(info) as source, open(path, "wb") as copy:
                    shutil.copyfileobj(source, copy)
        return folder + r"\tarrowby.exe"

    def set_event(self, name, when, signature_file, units=(True, True, True)):
        """Stores an event in the registry as the program stores it, so that a start counts down
        to it rather than making a first run: when is a naive local time (the session's clock is
        UTC); units say whether hours, minutes and seconds are shown."""
        key = SETTINGS_KEY + "\\" + name
        hour = when.hour % 12 or 12
        date = f"{when:%B} {when.day}, {when.year}  {hour}:{when:%M:%S} {when:%p}"
        values = {"StartDate": date, "Signature": "Counting", "Filename": signature_file,
                  "Icon": ""}
        values.update({unit: "1" if shown else "0" for unit, shown in
                       zip(("ShowHours", "ShowMinutes", "ShowSeconds"), units)})
        for value_name, data in values.items():
            self.reg_add(key, value_name, "REG_SZ", data)

    def unix_path(self, windows_path):
        """Where a path on Wine's drive C: lies in the prefix."""
        drive, _, rest = windows_path.partition(":\\")
        if drive.upper() != "C":
            raise ValueError(f"not on drive C: {windows_path}")
        return os.path.join(self.prefix, "drive_c", *[part for part in rest.split("\\") if part])

    def reg_query(self, key):
        """The values of a registry key as {name: (type, data)}, or None where there is no key."""
        result = self.run_wine(["reg", "query", key], check=False)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            match = REG_VALUE.match(line.rstrip("\r"))
            if match:
                values[match[1]] = (match[2], match[3] or "")
        return values

    def reg_add(self, key, name, kind, data):
        self.run_wine(["reg", "add", key, "/v", name, "/t", kind, "/d", data, "/f"])

    # The same questions about a window as on Linux.
    window_title = e2e.Session.window_title
    window_state = e2e.Session.window_state

    def windows_of_class(self, wm_class):
        """The managed windows whose class is wm_class (Wine uses the executable's name), each
        as (id, title, state)."""
        found = self.run(["xdotool", "search", "--class", wm_class], check=False).stdout.split()
        windows = []
        for wid in found:
            state = self.window_state(wid)
            title = self.window_title(wid)
            if state and title is not None:
                windows.append((wid, title, state))
        return windows

    def window_pid(self, wid):
        out = self.run(["xprop", "-id", wid, "-notype", "_NET_WM_PID"], check=False).stdout
        match = re.search(r"= (\d+)", out)
        return int(match[1]) if match else None

    def close(self):
        # Everything the prefix runs, however it was started, before the display goes.
        if os.path.isdir(self.prefix):
            subprocess.run([self.wineserver, "-k"], env=self.env, capture_output=True,
                           timeout=60, check=False)
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def session_now():
    """The time in the session, whose clock is UTC, as set_event takes it: naive, to the second."""
    return datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None, microsecond=0)


def wait_until_ended(pid, what, timeout=30.0):
    e2e.wait_for(f"{what} to end", lambda: not process_running(pid), timeout=timeout)


class RunningProgram:
    """The program's window, found by its class and a countdown as its title: of the given
    process (as spawn_wine returns it), or of any when there is none."""

    def __init__(self, session, process=None, timeout=90):
        self.session = session
        self.process = process
        self.window = e2e.wait_for("the program's window with a countdown title",
                                   self._find, timeout=timeout)
        self.pid = session.window_pid(self.window)
        assert self.pid, "the window names no process"

    def _find(self):
        if self.process is not None and self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.returncode} "
                                 "before its window came")
        for wid, title, _ in self.session.windows_of_class("tarrowby.exe"):
            if not e2e.COUNTDOWN.match(title):
                continue
            if self.process is None or self.session.window_pid(wid) == self.process.pid:
                return wid
        return None

    def title(self):
        title = self.session.window_title(self.window)
        if title is None or not self.session.window_state(self.window):
            raise AssertionError("the program's window went away")
        return title

    def state(self):
        if self.session.window_title(self.window) is None:
            return None
        return self.session.window_state(self.window)

    def counts_down(self):
        """Waits for the title to change and returns the titles before and after; the program
        shows seconds."""
        first = self.title()
        later = e2e.wait_for("the title to count down",
                             lambda: (t := self.title()) != first and t, timeout=15)
        assert e2e.countdown_seconds(later) < e2e.countdown_seconds(first), \
            f"the title went from {first!r} to {later!r}"
        return first, later

    def quit(self):
        # As closing the window from the task bar does.
        self.session.run_wine(["taskkill", "/im", "tarrowby.exe"])
        wait_until_ended(self.pid, "the program")


def main(test, usage):
    """Runs test(session, *arguments) in a fresh session, with the files the command line names
    (usage names them, each in <>: a program or a zip must exist), and reports the outcome the way
    ctest reads it, with the session's logs after a failure."""
    names = re.findall(r"<[^>]+>", usage)
    arguments = sys.argv[1:]
    if len(arguments) != len(names):
        e2e.fail(f"usage: {sys.argv[0]} {usage}")
    for name, argument in zip(names, arguments):
        if name.endswith((".exe>", " zip>")) and not os.path.isfile(argument):
            e2e.fail(f"{argument} is missing; scripts/windows-build.sh builds it")
    try:
        with WineSession() as session:
            try:
                test(session, *arguments)
            except BaseException:
                e2e.print_logs(session.root)
                raise
    except AssertionError as error:
        e2e.fail(error)
    print("PASS")
