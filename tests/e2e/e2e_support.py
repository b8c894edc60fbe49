# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What the end-to-end tests share: a private X display with a window manager, a throw-away home
and settings folder, the program started under a fixed clock, and polling with deadlines.

Nothing here touches the user's own display, home or settings, and every process a session
starts is ended by its id when the session closes.
"""

import glob
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "xprop")
INSTALL_HINT = "run scripts/install-deps.sh test to install what the end-to-end tests need"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, predicate, timeout=10.0, interval=0.05):
    """Polls predicate until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = predicate()
        if last:
            return last
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what} (last: {last!r})")
        time.sleep(interval)


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


def libfaketime():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    if not found:
        fail(f"libfaketime is missing; {INSTALL_HINT}")
    return found[0]


def fixed_clock(clock, moving=False):
    """The environment that puts a program under libfaketime at clock, a local time such as
    "2026-07-05 10:00:00": fixed where it stands, or running on from there with moving."""
    return {
        "LD_PRELOAD": libfaketime(),
        "FAKETIME": f"@{clock}" if moving else clock,
        # Timers run on the monotonic clock, which stays real so that the ticks go on.
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
    }


def read_settings(path):
    """Reads the [General] keys of a settings file as Qt writes them."""
    text = read_text(path)
    if text is None:
        return None
    values = {}
    for line in text.splitlines():
        if "=" not in line or line.startswith("["):
            continue
        key, value = line.split("=", 1)
        if len(value) >= 2 and value.startswith('"') and value.endswith('"'):
            value = value[1:-1]
        value = re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m[1], m[1]), value)
        values[key] = value
    return values


def write_settings(path, values):
    """Writes a settings file as the program would have left it, so a test starts from a set
    event rather than a first run."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["[General]"]
    for key, value in values.items():
        escaped = value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
        lines.append(f'{key}="{escaped}"')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


SETTINGS_KEYS = ("StartDate", "Signature", "Filename", "ShowHours", "ShowMinutes", "ShowSeconds",
                 "Icon")

UNIT_SECONDS = {"Day": 86400, "Hour": 3600, "Minute": 60, "Second": 1}
COUNTDOWN = re.compile(r"^(?:(\d+) (Days?|Hours?|Minutes?|Seconds?) )*To Go!$")


def countdown_seconds(text):
    """The time a countdown text stands for, in seconds, or None when it is no countdown."""
    if not COUNTDOWN.match(text or ""):
        return None
    return sum(int(n) * UNIT_SECONDS[unit.rstrip("s")]
               for n, unit in re.findall(r"(\d+) (Day|Hour|Minute|Second)s?", text))


class Program:
    def __init__(self, session, process, name):
        self.session = session
        self.process = process
        self.name = name
        self._window = None

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def window(self, timeout=15.0):
        """The program's top-level window: the one with a title and a window-manager state."""
        if self._window is None:
            self._window = wait_for(f"the window of {self.name}", self._find_window, timeout)
        return self._window

    def _find_window(self):
        if not self.running():
            raise AssertionError(f"{self.name} ended with status {self.process.returncode}")
        found = self.session.run(["xdotool", "search", "--pid", str(self.pid)], check=False)
        for wid in found.stdout.split():
            if self.session.window_state(wid) and self.session.window_title(wid) is not None:
                return wid
        return None

    def title(self):
        return self.session.window_title(self.window())

    def state(self):
        return self.session.window_state(self.window())

    def stop(self):
        self.session.stop(self.process)


class Session:
    """A private X display with openbox and a temporary home; use it as a context manager."""

    def __init__(self, program):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if missing:
            fail(f"missing {', '.join(missing)}; {INSTALL_HINT}")
        self.program = os.path.abspath(program)
        self.root = tempfile.mkdtemp(prefix="tarrowby-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.config)
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
            "QT_QPA_PLATFORM": "xcb",
        }
        self._processes = []
        try:
            self._start_display()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(xvfb)
        os.close(write_end)
        # Xvfb picks a free display and writes its number once it accepts clients.
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = f":{display}"
        # openbox runs its start-up command once it manages windows; its root window
        # properties appear earlier, and a window mapped in between is never managed.
        ready = os.path.join(self.root, "window-manager-ready")
        self.spawn(["openbox", "--sm-disable", "--startup", f"touch {shlex.quote(ready)}"],
                   log="openbox.log")
        wait_for("the window manager", lambda: os.path.exists(ready))

    def path(self, *parts):
        return os.path.join(self.home, *parts)

    def settings_path(self, name="tarrowby"):
        return os.path.join(self.config, "Tarrowby", f"{name}.conf")

    def run(self, argv, check=True, **kwargs):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check,
                              timeout=60, **kwargs)

    def spawn(self, argv, env=None, log=None):
        out = open(os.path.join(self.root, log), "ab") if log else subprocess.DEVNULL
        process = subprocess.Popen(argv, env=env or self.env, stdout=out, stderr=subprocess.STDOUT)
        self._processes.append(process)
        return process

    def start(self, executable=None, clock=None, moving=False, extra_env=None):
        """Starts the program (or a copy or link of it). clock is a local time such as
        "2026-07-05 10:00:00": fixed where it stands, or running on from there with moving."""
        executable = executable or self.program
        env = dict(self.env, **(extra_env or {}))
        if clock:
            env.update(fixed_clock(clock, moving))
        name = os.path.basename(executable)
        process = self.spawn([executable], env=env, log=f"{name}.log")
        return Program(self, process, name)

    def window_title(self, wid):
        out = self.run(["xprop", "-id", str(wid), "-notype", "_NET_WM_NAME"], check=False).stdout
        match = re.match(r'_NET_WM_NAME = "(.*)"$', out.strip())
        return re.sub(r"\\(.)", r"\1", match[1]) if match else None

    def window_state(self, wid):
        out = self.run(["xprop", "-id", str(wid), "WM_STATE"], check=False).stdout
        match = re.search(r"window state: (\w+)", out)
        return match[1] if match else None

    def log(self, name):
        return read_text(os.path.join(self.root, f"{name}.log")) or ""

    def stop(self, process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close(self):
        for process in reversed(self._processes):
            self.stop(process)
        shutil.rmtree(self.root, ignore_errors=True)


def main(test, program_arg_index=1):
    """Runs test(session) with a fresh session for the program named on the command line and
    reports the outcome the way ctest reads it."""
    if len(sys.argv) <= program_arg_index:
        fail(f"usage: {sys.argv[0]} <path of the built tarrowby>")
    try:
        with Session(sys.argv[program_arg_index]) as session:
            try:
                test(session)
            except BaseException:
                for name in sorted(os.listdir(session.root)):
                    if name.endswith(".log"):
                        print(f"--- {name}\n{session.log(name[:-4])}", file=sys.stderr)
                raise
    except AssertionError as error:
        fail(error)
    print("PASS")
