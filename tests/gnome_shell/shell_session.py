# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A headless GNOME Shell for a test: its own home and XDG folders, its own session and system
buses, the extension under test and the test-only Eval helper installed in the private home,
and the built program on its search path as `tarrowby`, in place of any copy the machine has
installed.

The shell answers Eval through the helper, so a test reads what the top bar shows; every
precondition is polled for with a deadline. The same code runs in GNOME Shell 43 (Debian 12), 48
(Debian 13) and 50 (Debian testing): Eval code finds the shell's main module as `Main` in all of
them, and gets no other import. Nothing touches the user's own home, buses or
settings, and every process the session starts is ended by its id, or its process group's, when
the session closes.
"""

import ast
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e_support as e2e  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EVAL_HELPER = "tarrowby-test-eval@example.org"
REQUIRED_TOOLS = ("gnome-shell", "gnome-extensions", "gdbus", "gsettings", "dbus-daemon")
SCHEMA = "org.gnome.shell.extensions.tarrowby"

# The locale whose messages a session in a language takes, and where their sources are.
LOCALES = {"de": "de_DE"}
LOCALE_SOURCES = "/usr/share/i18n/locales"

X11_SOCKETS = "/tmp/.X11-unix"
EVAL_TIMEOUT = 90

# Extension states as the shell's extension manager numbers them.
ENABLED = 1
DISABLED = 2

# Every indicator's countdown line, by its status-area role, the name a screen reader is given
# for it, and the texts of its menu.
READ_TOP_BAR = """(() => {
    const labels = (actor, found) => {
        if (actor.has_style_class_name?.('tarrowby-countdown'))
            found.push(actor.text);
        for (const child of actor.get_children())
            labels(child, found);
        return found;
    };
    const result = {};
    for (const [role, indicator] of Object.entries(Main.panel.statusArea)) {
        if (!role.startsWith(UUID))
            continue;
        const menu = indicator.menu._getMenuItems()
            .filter(item => item.visible && item.label?.text).map(item => item.label.text);
        result[role] = {line: labels(indicator, [])[0] ?? null, name: indicator.accessible_name,
            menu};
    }
    return result;
})()"""

# Actors the extension made, wherever they are: in the top bar, or menus in the ui group.
COUNT_LEFTOVERS = """(() => {
    let count = 0;
    const walk = actor => {
        if ((actor.get_style_class_name?.() ?? '').split(' ').some(c => c.startsWith('tarrowby-')))
            count++;
        for (const child of actor.get_children())
            walk(child);
    };
    walk(global.stage);
    return count + Object.keys(Main.panel.statusArea)
        .filter(role => role.startsWith(UUID)).length;
})()"""

# A pointer of the test's own, which the shell takes for the user's: its clicks reach the top bar
# as real ones do, with the time that a tray needs to let a window come forward. It is made at
# the first move (the backend is the stage's from GNOME Shell 45 on), and moved to where it is
# wanted until the shell has it there: the shell takes a new pointer's first moves a moment later
# than it is made, and drops them until then. Each move answers where the shell has the pointer.
MOVE_POINTER = """(() => {{
    const Clutter = imports.gi.Clutter;
    if (!globalThis.tarrowbyTestPointer) {{
        const backend = global.stage.context?.get_backend() ?? Clutter.get_default_backend();
        globalThis.tarrowbyTestPointer = backend.get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    }}
    const [x, y] = global.get_pointer();
    if (x !== {x} || y !== {y}) {{
        globalThis.tarrowbyTestPointer.notify_absolute_motion(
            imports.gi.GLib.get_monotonic_time(), {x}, {y});
    }}
    return [x, y];
}})()"""
CLICK = """(() => {{
    const pressed = imports.gi.Clutter.ButtonState.PRESSED;
    const released = imports.gi.Clutter.ButtonState.RELEASED;
    const now = () => imports.gi.GLib.get_monotonic_time();
    for (let i = 0; i < {count}; i++) {{
        globalThis.tarrowbyTestPointer.notify_button(now(), {button}, pressed);
        globalThis.tarrowbyTestPointer.notify_button(now(), {button}, released);
    }}
    return true;
}})()"""
PRIMARY_BUTTON = 1
SECONDARY_BUTTON = 3


def children_of(pid):
    """The processes whose parent is pid, as (pid, argv) pairs."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                stat = f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                argv = [part.decode(errors="replace") for part in f.read().split(b"\0") if part]
        except OSError:
            continue
        # The command name in parentheses may hold spaces; the parent follows the state.
        parent = int(stat.rsplit(")", 1)[1].split()[1])
        if parent == pid:
            found.append((int(entry), argv))
    return found


class ShellSession:
    """Use as a context manager. program is the built tarrowby; extension the folder the build
    put the extension together in, or None to use one installed on the system (or by the test);
    enable_extension False leaves it off at the start, for the test to turn on; monitor the
    virtual monitor's size in pixels; x11 True gives the shell an X display (Xwayland) too."""

    def __init__(self, program, extension, uuid, language="C", enable_extension=True,
                 monitor="1280x800", x11=False):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if missing:
            e2e.fail(f"missing {', '.join(missing)}; {e2e.INSTALL_HINT}")
        self.uuid = uuid
        self.program = os.path.abspath(program)
        self.root = tempfile.mkdtemp(prefix="tarrowby-shell-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.bin = os.path.join(self.root, "bin")
        runtime = os.path.join(self.root, "runtime")
        for folder in (self.config, self.bin):
            os.makedirs(folder)
        os.makedirs(runtime, mode=0o700)
        self._processes = []
        self._eval_failure = None
        self.shell = None
        self.env = {
            "PATH": f"{self.bin}:{self._search_path()}",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": language,
            "TZ": "UTC",
            # A window the menu opens runs without a display.
            "QT_QPA_PLATFORM": "offscreen",
        }
        self.env.update({key: value for key, value in os.environ.items()
                         if key in e2e.SANITIZER_OPTIONS})
        if language != "C":
            self._messages_locale(language)
        self.extensions = os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "extensions")
        shutil.copytree(os.path.join(HERE, "eval_helper"),
                        os.path.join(self.extensions, EVAL_HELPER))
        self.enable_extension = enable_extension
        self.monitor = monitor
        self.x11 = x11
        self.schemas = None
        if extension:
            shutil.copytree(extension, os.path.join(self.extensions, uuid))
            self.schemas = os.path.join(extension, "schemas")
        self.install_program()
        try:
            self._start_buses()
            self._settings()
        except BaseException:
            self.close()
            raise

    def _search_path(self):
        """The caller's search path, with each folder of it that holds a tarrowby of its own (a
        copy the machine has installed) replaced by a folder of links to the rest of it: the
        shell runs the program the session puts on its path, or none when the test takes that
        away, never the installed one."""
        folders, seen = [], set()
        for folder in os.environ.get("PATH", "/usr/bin:/bin").split(os.pathsep):
            if not folder or not os.path.isdir(folder) or os.path.realpath(folder) in seen:
                continue
            seen.add(os.path.realpath(folder))
            if os.path.lexists(os.path.join(folder, "tarrowby")):
                mirror = os.path.join(self.root, "path", str(len(folders)))
                os.makedirs(mirror)
                for entry in os.listdir(folder):
                    if entry != "tarrowby":
                        os.symlink(os.path.join(os.path.abspath(folder), entry),
                                   os.path.join(mirror, entry))
                folder = mirror
            folders.append(folder)
        return os.pathsep.join(folders)

    def _messages_locale(self, language):
        """Messages in the language: gettext follows LANGUAGE only where the messages' locale is
        not C, which C.UTF-8 counts as from glibc 2.39 on (Debian 13). The language's UTF-8 locale
        is compiled into the session's own folder, for messages alone: dates and numbers stay
        C's."""
        name = f"{LOCALES[language]}.UTF-8"
        folder = os.path.join(self.root, "locale")
        if shutil.which("localedef") is None or not os.path.isdir(LOCALE_SOURCES):
            e2e.fail(f"missing the locales' sources ({LOCALE_SOURCES}); {e2e.INSTALL_HINT}")
        os.makedirs(folder)
        # localedef warns about what it cannot check in a plain folder; the locale works.
        made = subprocess.run(["localedef", "-i", LOCALES[language], "-f", "UTF-8",
                               os.path.join(folder, name)], capture_output=True, text=True)
        if not os.path.isfile(os.path.join(folder, name, "LC_MESSAGES", "SYS_LC_MESSAGES")):
            e2e.fail(f"localedef made no {name}:\n{made.stdout}{made.stderr}")
        del self.env["LC_ALL"]
        self.env.update({"LOCPATH": folder, "LC_MESSAGES": name})

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        # A failing test is read from the shell's own words about the extension.
        if failure is not None:
            print(self.log()[-20000:], file=sys.stderr)
        self.close()

    def install_program(self):
        """Puts the built program on the shell's search path under its own name."""
        link = os.path.join(self.bin, "tarrowby")
        if not os.path.lexists(link):
            os.symlink(self.program, link)

    def uninstall_program(self):
        os.remove(os.path.join(self.bin, "tarrowby"))

    def _bus(self, name):
        daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            start_new_session=True)
        self._processes.append(daemon)
        address = daemon.stdout.readline().strip()
        daemon.stdout.close()
        if not address:
            raise AssertionError(f"the private {name} bus did not start")
        return address

    def _start_buses(self):
        # The shell wants a system bus where systemd's seat folder exists; an empty one does.
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._bus("system")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._bus("session")

    def _settings(self):
        enabled = [EVAL_HELPER] + ([self.uuid] if self.enable_extension else [])
        self.gsettings("org.gnome.shell", "enabled-extensions", repr(enabled))
        # No welcome tour over the top bar.
        self.gsettings("org.gnome.shell", "welcome-dialog-last-shown-version", "'999'")

    def write_event(self, name, when, seconds=True, stored=None):
        """Settings for the event name as its window would have left them: the event at the
        datetime when, shown with hours, minutes and seconds or in days alone; or with stored
        as the date's text, as it stands."""
        shown = "1" if seconds else "0"
        e2e.write_settings(os.path.join(self.config, "Tarrowby", f"{name}.conf"), {
            "StartDate": stored or (f"{when:%B} {when.day}, {when.year}  "
                                    f"{(when.hour + 11) % 12 + 1}:{when:%M:%S %p}"),
            "Signature": "I Can't Wait!",
            "Filename": os.path.join(self.home, f"{name}.txt"),
            "ShowHours": shown,
            "ShowMinutes": shown,
            "ShowSeconds": shown,
            "Icon": "",
        })

    def gsettings(self, schema, key, value):
        argv = ["gsettings"]
        if schema == SCHEMA and self.schemas:
            argv += ["--schemadir", self.schemas]
        self.run(argv + ["set", schema, key, value])

    def set_events(self, names):
        self.gsettings(SCHEMA, "events", repr(list(names)) if names else "@as []")

    def start(self):
        """Starts the shell with the settings so far and waits until it answers Eval."""
        if self.x11 and not os.path.isdir(X11_SOCKETS):
            # A fresh /tmp (a chroot's) lacks the folder every X server puts its socket in.
            os.makedirs(X11_SOCKETS)
            os.chmod(X11_SOCKETS, 0o1777)
        log = open(os.path.join(self.root, "gnome-shell.log"), "ab")
        self.shell = subprocess.Popen(
            ["gnome-shell", "--headless", "--virtual-monitor", self.monitor, "--wayland"]
            + ([] if self.x11 else ["--no-x11"]),
            env=self.env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self._processes.append(self.shell)
        log.close()
        e2e.wait_for("the shell on the session bus", self._shell_on_bus, timeout=60, interval=0.1)
        e2e.wait_for("the shell to answer Eval", lambda: self._try_eval("true"), timeout=30,
                     interval=0.1)
        # An extension of the same name that the machine has installed stays unused.
        private = os.path.join(self.extensions, self.uuid)
        if os.path.isdir(private):
            loaded = self.eval("Main.extensionManager.lookup(UUID)?.path ?? null")
            assert loaded == private, f"the shell loaded {loaded}, not the test's {private}"

    def _shell_on_bus(self):
        if self.shell.poll() is not None:
            raise AssertionError(f"the shell ended with status {self.shell.returncode}")
        reply = self.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                          "--object-path", "/org/freedesktop/DBus", "--method",
                          "org.freedesktop.DBus.NameHasOwner", "org.gnome.Shell"], check=False)
        return reply.stdout.strip() == "(true,)"

    def _try_eval(self, code):
        # A shell that draws a large monitor's every pixel itself, on a busy machine, may take
        # longer than gdbus's 25 seconds to answer.
        reply = self.run(["gdbus", "call", "--session", "--timeout", str(EVAL_TIMEOUT),
                          "--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
                          "--method", "org.gnome.Shell.Eval", code],
                         check=False, timeout=EVAL_TIMEOUT + 30)
        if reply.returncode != 0:
            self._eval_failure = reply.stderr.strip()
            return None
        # gdbus prints the reply as a GVariant (true, '...'), whose strings Python reads too.
        ok, value = ast.literal_eval(reply.stdout.strip().replace("(true,", "(True,", 1)
                                     .replace("(false,", "(False,", 1))
        self._eval_failure = value
        return (ok, value) if ok else None

    def eval(self, code):
        """Runs JavaScript in the shell, with UUID bound to the extension's and Main to the
        shell's main module, and returns its value."""
        # Eval runs in the shell's D-Bus module, which imports the main module as Main from 45
        # on; 43 and 44 still offer it as imports.ui.main as well.
        wrapped = (f"((Main, UUID) => {code})("
                   f"typeof Main === 'undefined' ? imports.ui.main : Main, "
                   f"{json.dumps(self.uuid)})")
        result = self._try_eval(wrapped)
        if result is None:
            ended = (f", the shell ended ({self.shell.returncode})"
                     if self.shell.poll() is not None else "")
            raise AssertionError(f"Eval failed for {code[:80]!r}: {self._eval_failure!r}{ended}")
        return json.loads(result[1]) if result[1] else None

    def display_env(self):
        """What a program started by the test needs to reach the shell's displays: the Wayland
        display, and with x11 the X display and its key."""
        names = ("WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY")
        values = self.eval(f"{json.dumps(names)}.map(name => imports.gi.GLib.getenv(name))")
        found = {name: value for name, value in zip(names, values) if value}
        # The path in full: a program with a runtime folder of its own finds it too.
        found["WAYLAND_DISPLAY"] = os.path.join(self.env["XDG_RUNTIME_DIR"],
                                                found["WAYLAND_DISPLAY"])
        return found

    def extension_state(self):
        return self.eval("(() => { const e = Main.extensionManager.lookup(UUID); "
                         "return e ? [e.state, `${e.error ?? ''}`] : null; })()")

    def wait_for_state(self, state):
        def reached():
            found = self.extension_state()
            if found and found[1]:
                raise AssertionError(f"the extension failed: {found[1]}")
            return found and found[0] == state
        e2e.wait_for(f"the extension in state {state}", reached, timeout=20, interval=0.1)

    def enable(self):
        self.run(["gnome-extensions", "enable", self.uuid])
        self.wait_for_state(ENABLED)

    def disable(self):
        self.run(["gnome-extensions", "disable", self.uuid])
        self.wait_for_state(DISABLED)

    def click(self, point, button=PRIMARY_BUTTON, count=1):
        """Clicks at point, (x, y) on the stage, count times in a row (2: a double-click)."""
        x, y = (round(value) for value in point)
        e2e.wait_for(f"the pointer at {x}, {y}",
                     lambda: self.eval(MOVE_POINTER.format(x=x, y=y)) == [x, y], interval=0.1)
        self.eval(CLICK.format(button=button, count=count))

    def top_bar(self):
        """{role: {"line": the countdown label's text, "name": the indicator's accessible name,
        "menu": the visible menu texts}}."""
        return self.eval(READ_TOP_BAR)

    def leftovers(self):
        return self.eval(COUNT_LEFTOVERS)

    def children(self):
        """The shell's child processes that run the program, as (pid, argv) pairs."""
        return [(pid, argv) for pid, argv in children_of(self.shell.pid)
                if argv and os.path.basename(argv[0]) == "tarrowby"]

    def print_line(self, name=None):
        """What `tarrowby --print` prints for the event, in the shell's environment."""
        argv = [self.program, "--print"] + (["--name", name] if name else [])
        return self.run(argv, check=False).stdout.rstrip("\n")

    def screenshot(self, path, area=None):
        """A picture of the top bar, or of area (x, y, width, height on the stage), taken by the
        shell itself. Returns the area on the stage that it shows, which at a scale factor of
        two or more may reach a pixel further than area."""
        path = os.path.abspath(path)
        found = self.eval("[imports.gi.St.ThemeContext.get_for_stage(global.stage).scale_factor,"
                          " global.stage.width, Main.panel.height]")
        scale = found[0]
        x, y, width, height = area or (0, 0, found[1], found[2])
        # The shell takes the area in the logical pixels of its scale factor.
        left, top = math.floor(x / scale), math.floor(y / scale)
        right, bottom = math.ceil((x + width) / scale), math.ceil((y + height) / scale)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell.Screenshot",
                  "--object-path", "/org/gnome/Shell/Screenshot", "--method",
                  "org.gnome.Shell.Screenshot.ScreenshotArea", str(left), str(top),
                  str(right - left), str(bottom - top), "false", path])
        e2e.wait_for("the screenshot file", lambda: os.path.getsize(path) > 0
                     if os.path.exists(path) else False)
        return (left * scale, top * scale, (right - left) * scale, (bottom - top) * scale)

    def spawn(self, argv, log, env=None):
        """Starts a process in the session's environment (with env's changes), its output in the
        log file of that name; it is ended with the session."""
        with open(os.path.join(self.root, log), "ab") as out:
            process = subprocess.Popen(argv, env=dict(self.env, **(env or {})), stdout=out,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        self._processes.append(process)
        return process

    def read_log(self, log):
        return e2e.read_text(os.path.join(self.root, log)) or ""

    def run(self, argv, check=True, timeout=60, **kwargs):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=timeout, **kwargs)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed ({result.returncode}):\n"
                                 f"{result.stdout}{result.stderr}")
        return result

    def log(self):
        return e2e.read_text(os.path.join(self.root, "gnome-shell.log")) or ""

    def check_no_errors(self, known=None):
        """Nothing of the extension's in the shell's log of errors: a callback left behind by
        a disabled extension shows up there, if nowhere else. known: a pattern of errors that
        are the extension's own fault (one not ours), left out."""
        log = re.sub(known, "", self.log()) if known else self.log()
        assert "JS ERROR" not in log and f"/{self.uuid}/" not in log, (
            "the shell logged errors of the extension")

    def close(self):
        # The shell ends on SIGTERM, with a crash report of its own that says nothing here. The
        # buses' process groups take the services they started with them.
        for process in reversed(self._processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def main(test, usage):
    """Runs test(*arguments) and reports the outcome, and how long it took, as ctest reads it."""
    if len(sys.argv) != len(usage) + 1:
        e2e.fail(f"usage: {sys.argv[0]} {' '.join(f'<{name}>' for name in usage)}")
    started = time.monotonic()
    try:
        test(*sys.argv[1:])
    except AssertionError as error:
        e2e.fail(error)
    print(f"{time.monotonic() - started:.1f} s")
    print("PASS")
