# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What the end-to-end tests share: a private X display with a window manager that is proved to
manage windows, a throw-away home and settings folder, the program started under a fixed clock,
and polling with deadlines.

Nothing here touches the user's own display, home or settings, and every process a session
starts is ended by its id when the session closes.
"""

import calendar
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

REQUIRED_TOOLS = ("Xvfb", "icewm", "xev", "xdotool", "xprop", "wmctrl")
INSTALL_HINT = "run scripts/install-deps.sh test to install what the end-to-end tests need"
SANITIZER_OPTIONS = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print when they find
# something, wherever the program goes on or not.
SANITIZER_REPORT = re.compile(r"^(?:==\d+==ERROR: \w+Sanitizer|.*: runtime error: )", re.M)
# What AddressSanitizer says when, as the tests' sanitizer run asks, it refuses an allocation
# too large to make (a hand-edited settings value can claim one): the program goes on as it does
# without the sanitizer, which says nothing.
ALLOCATION_REFUSED = re.compile(
    r"^==\d+==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]+ bytes\n", re.M)

# IceWM keeps its task bar, which shows window titles as a desktop's does. It offers no system
# tray unless a test asks for one, so that the program runs as on a desktop without one, and the
# monitors that poll the machine stay off, as they only add load.
WINDOW_MANAGER_PREFERENCES = """\
TaskBarEnableSystemTray={system_tray}
TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowMailboxStatus=0
TaskBarShowAPMStatus=0
"""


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


def clock_preload():
    """The preload that sets the program's wall clock (tests/e2e/clock_shift.cpp), as the build
    passes it to every end-to-end test."""
    path = os.environ.get("TARROWBY_E2E_CLOCK_PRELOAD", "")
    if not os.path.isfile(path):
        fail("TARROWBY_E2E_CLOCK_PRELOAD must name the built clock preload, "
             "<build>/tests/e2e/libtarrowby_e2e_clock.so; ctest sets it")
    return path


def fixed_clock(clock, moving=False):
    """The environment that puts a program's wall clock at clock, a time such as
    "2026-07-05 10:00:00" in the session's time zone (UTC): fixed where it stands, or running on
    from there with moving. Timers run on the monotonic clock, which stays real."""
    seconds = calendar.timegm(time.strptime(clock, "%Y-%m-%d %H:%M:%S"))
    return {
        "LD_PRELOAD": clock_preload(),
        "TARROWBY_E2E_CLOCK": f"@{seconds}" if moving else str(seconds),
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


PROBE_NAME = "tarrowby-e2e-probe"

SETTINGS_KEYS = ("StartDate", "Signature", "Filename", "ShowHours", "ShowMinutes", "ShowSeconds",
                 "Icon")

UNIT_SECONDS = {"Day": 86400, "Hour": 3600, "Minute": 60, "Second": 1}
COUNTDOWN = re.compile(r"^(?:(\d+) (Days?|Hours?|Minutes?|Seconds?) )*To Go!$")


def program_stderr(text):
    """What the program itself wrote on stderr, without the sanitizer's notes."""
    return ALLOCATION_REFUSED.sub("", text)

def countdown_seconds(text):
    """The time a countdown text stands for, in seconds, or None when it is no countdown."""
    if not COUNTDOWN.match(text or ""):
        return None
    return sum(int(n) * UNIT_SECONDS[unit.rstrip("s")]
               for n, unit in re.findall(r"(\d+) (Day|Hour|Minute|Second)s?", text))


def print_logs(folder):
    """Shows every log a failed run left in its folder, for ctest's output."""
    for name in sorted(os.listdir(folder)):
        if name.endswith(".log"):
            print(f"--- {name}\n{read_text(os.path.join(folder, name)) or ''}", file=sys.stderr)


def start_xvfb(processes):
    """Starts Xvfb on a free display, adds it to processes and returns its DISPLAY value."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(xvfb)
    os.close(write_end)
    # Xvfb picks a free display and writes its number once it accepts clients.
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        raise AssertionError("Xvfb did not start")
    return f":{display}"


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

    def activate(self):
        """Brings the window back from the task bar and waits until it has the keyboard, so that
        typing goes to it."""
        window = self.window()

        def active():
            if self.state() == "Normal" and self.session.active_window() == int(window, 0):
                return True
            self.session.run(["xdotool", "windowactivate", window], check=False)
            return False
        wait_for(f"the window of {self.name} to be active", active, interval=0.5)

    def stop(self):
        """Ends the program as a person would, by closing its window, and checks that it ends
        well: status 0, and nothing from the sanitizers in a sanitizer build."""
        if self.running():
            self.session.run(["wmctrl", "-i", "-c", hex(int(self.window()))], check=False)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.session.stop(self.process)
                raise AssertionError(f"{self.name} did not end when its window was closed")
        status = self.process.returncode
        assert status == 0, f"{self.name} ended with status {status}"


class Session:
    """A private X display with a window manager and a temporary home; use it as a context
    manager."""

    def __init__(self, program, system_tray=False):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if missing:
            fail(f"missing {', '.join(missing)}; {INSTALL_HINT}")
        self.program = os.path.abspath(program)
        self.system_tray = system_tray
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
        # A sanitizer build's options reach the program, so that its leak check knows the
        # suppressions and its reports end it as they end the unit tests.
        self.env.update({key: value for key, value in os.environ.items()
                         if key in SANITIZER_OPTIONS})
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
        self.env["DISPLAY"] = start_xvfb(self._processes)
        self._start_window_manager()

    def _start_window_manager(self):
        folder = os.path.join(self.root, "icewm")
        os.makedirs(folder)
        with open(os.path.join(folder, "preferences"), "w", encoding="utf-8") as f:
            f.write(WINDOW_MANAGER_PREFERENCES.format(system_tray=int(self.system_tray)))
        self.spawn(["icewm"], env=dict(self.env, ICEWM_PRIVCFG=folder), log="icewm.log")
        # A window manager announces itself before it manages windows, and one that is slow or
        # stuck may leave a window unmanaged: only a window that it framed proves it ready.
        probe = self.spawn(["xev", "-name", PROBE_NAME])
        try:
            wid = wait_for("the window manager to frame a probe window", self._managed_probe)
        finally:
            self.stop(probe)
        wait_for("the probe window to go", lambda: int(wid, 0) not in self.client_list())

    def _managed_probe(self):
        found = self.run(["xdotool", "search", "--name", f"^{PROBE_NAME}$"], check=False)
        for wid in found.stdout.split():
            extents = self.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], check=False).stdout
            if self.window_state(wid) == "Normal" and "=" in extents:
                return wid
        return None

    def client_list(self):
        """The windows the window manager manages, as numbers."""
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False).stdout
        return [int(wid, 16) for wid in re.findall(r"0x[0-9a-f]+", out)]

    def active_window(self):
        out = self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False).stdout
        match = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(match[1], 16) if match else None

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

    def set_x_resources(self, resources):
        """Sets the display's X resources for the programs started from then on, such as
        "Xft.dpi:\t192\n", which GNOME sets for its scale and its large text and from which Qt
        takes its scale; empty removes them."""
        if resources:
            self.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                      resources])
        else:
            self.run(["xprop", "-root", "-remove", "RESOURCE_MANAGER"])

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

    def sanitizer_reports(self):
        """The names of the logs in which a sanitizer reported something."""
        return [name for name in sorted(os.listdir(self.root))
                if name.endswith(".log") and SANITIZER_REPORT.search(self.log(name[:-4]))]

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


class Watch:
    """`--print --watch` of the session's program without a display, as a status bar runs it,
    its lines and its messages each in a file of the session's; killed on the way out of a
    `with` if it still runs."""

    def __init__(self, session, **env):
        self.out_path, self.err_path = session.path("watch.out"), session.path("watch.err")
        environment = {key: value for key, value in session.env.items() if key != "DISPLAY"}
        environment.update(env)
        with open(self.out_path, "w") as out, open(self.err_path, "w") as err:
            self.process = subprocess.Popen([session.program, "--print", "--watch"],
                                            env=environment, stdout=out, stderr=err)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def lines(self):
        return (read_text(self.out_path) or "").splitlines()

    def errors(self):
        return (read_text(self.err_path) or "").splitlines()

    def alive(self):
        """True while it runs; fails with its messages once it has ended."""
        assert self.process.poll() is None, \
            f"the watch ended with status {self.process.returncode}: {self.errors()}"
        return True

    def end(self):
        """Ends it as a service manager would: it exits cleanly."""
        self.process.send_signal(signal.SIGTERM)
        assert self.process.wait(timeout=10) == 0, self.errors()


def main(test, program_arg_index=1, **session_options):
    """Runs test(session) with a fresh session for the program named on the command line and
    reports the outcome the way ctest reads it; session_options go to the Session."""
    if len(sys.argv) <= program_arg_index:
        fail(f"usage: {sys.argv[0]} <path of the built tarrowby>")
    try:
        with Session(sys.argv[program_arg_index], **session_options) as session:
            try:
                test(session)
                reported = session.sanitizer_reports()
                if reported:
                    raise AssertionError(f"the sanitizers reported in {', '.join(reported)}")
            except BaseException:
                print_logs(session.root)
                raise
    except AssertionError as error:
        fail(error)
    print("PASS")
