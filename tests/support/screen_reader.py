# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader hears of a program, in a test's own session: the accessibility bus,
Orca (the screen reader GNOME and Debian ship) with a record of every utterance, and AT-SPI
reads of a program's accessible objects.

    bus = AccessibilityBus(env, folder)     # before the programs to be heard start
    program_env = bus.env                   # start them with this: their objects on AT-SPI
    with ScreenReader(bus, folder) as reader:   # waits until Orca has said 'Screen reader on.'
        mark = reader.mark()
        ...                                 # make the program do something
        reader.wait_for("the countdown", lambda said: ..., since=mark)
        reader.utterances(since=mark)       # every utterance since, in order
    tree = accessible_tree(bus.env, pid)    # a program's objects: name, role, states, text...
    focused_object(bus.env, pid)            # quicker to poll: the focused object, or
    accessible_windows(bus.env, pid)        # the top-level objects alone
    bus.close()

`env` is the session's environment: DISPLAY (X11) or WAYLAND_DISPLAY, HOME and XDG_RUNTIME_DIR
of the test's own (a speech server left from another session makes Orca stall), and
DBUS_SESSION_BUS_ADDRESS when the session has a bus; without one AccessibilityBus starts a
private bus of its own. `folder` is a folder of the test's own; each part writes its logs
there (*.log).

Orca is slow to start and sometimes stalls before it says anything: ScreenReader starts it again
until it says 'Screen reader on.', within a deadline. Each Orca runs in a process namespace of
its own, as Orca refuses to start beside another Orca of the same user anywhere on the machine
(and its --replace would kill them all). It speaks through a speech server of the test's own
(speech-dispatcher's dummy output into libao's null driver: no sound card is needed) and writes
what it says to a debug record, which is read line by line as it is written.

Every process is ended by its id when its owner closes; nothing here touches the user's own
session. Needs Debian's at-spi2-core, orca, speech-dispatcher and gir1.2-atspi-2.0
(scripts/install-deps.sh test); missing_tools() tells what is missing.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import tty

import private_bus

LAUNCHER_PATHS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
SPEECH_MODULE_FOLDERS = ("/usr/lib/speech-dispatcher-modules",
                         "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules",
                         "/usr/libexec/speech-dispatcher-modules")
REQUIRED_TOOLS = ("dbus-daemon", "gdbus", "orca", "speech-dispatcher", "unshare")
INSTALL_HINT = "run scripts/install-deps.sh test to install what the screen reader tests need"
READER_ON = "Screen reader on."
# AT-SPI's Python binding is Debian's, for Debian's own Python, whichever runs the tests.
SYSTEM_PYTHON = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else sys.executable
ATSPI_READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")

# What Orca writes for each utterance, with the voice after it, which Orca 51 spreads over the
# lines that follow.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*|ACSS.*)?\s*$")

# The speech server's own settings: its dummy output, played through libao's null driver, as
# the machine may have no sound at all; and no copies of the server spawned by its clients.
SPEECH_CONFIG = """\
CommunicationMethod "unix_socket"
SocketPath "{socket}"
DisableAutoSpawn
LogLevel 1
LogDir "{folder}"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""

# Orca's preferences: the desktop key layout (Where Am I on the keypad's Enter), English
# messages, no sounds, no braille, and no tutorial or key echo to crowd the record.
ORCA_SETTINGS = {
    "general": {
        "keyboardLayout": 1,
        "enableSpeech": True,
        "enableBraille": False,
        "enableSound": False,
        "enableTutorialMessages": False,
        "enableKeyEcho": False,
        "enableEchoByWord": False,
        "enableEchoByCharacter": False,
        "speechServerFactory": "speechdispatcherfactory",
        "speechServerInfo": ["Default Synthesizer", "default"],
        "profile": ["Default", "default"],
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
        "orcaModifierKeys": ["Insert", "KP_Insert"],
    },
    "pronunciations": {},
    "keybindings": {},
    "profiles": {"default": {"profile": ["Default", "default"]}},
}


# Orca will not start beside another Orca of the same user anywhere on the machine, and its
# --replace kills every other one: each runs in a process namespace of its own, where it sees
# no other, and which ends with it (the namespace's first process ends everything inside).
# A user other than root needs a user namespace for it, where Orca keeps the user's own id:
# as root there, it would tell the buses outside a user id they do not see, and be refused.
# The kernel gives no user namespace inside a chroot; there (the newer releases' runs, which
# put each run in a process namespace of its own already) Orca runs as it is.
ALONE = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc"]
if os.geteuid() != 0:
    ALONE[1:1] = ["--user", "--map-current-user"]
    if subprocess.run(ALONE[:3] + ["true"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL, check=False).returncode != 0:
        ALONE = []


def missing_tools():
    """The programs the module needs that this machine lacks (empty when it has them all)."""
    missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
    if launcher_path() is None:
        missing.append("at-spi-bus-launcher")
    if speech_modules() is None:
        missing.append("speech-dispatcher's dummy output")
    return missing


def speech_modules():
    """The folder of speech-dispatcher's outputs, which differs between releases."""
    return next((folder for folder in SPEECH_MODULE_FOLDERS
                 if os.path.exists(os.path.join(folder, "sd_dummy"))), None)


def launcher_path():
    return next((path for path in LAUNCHER_PATHS if os.access(path, os.X_OK)), None)


def _wait_for(what, predicate, timeout, interval=0.1):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def _end(process, timeout=5):
    """Ends one process this module started, by its id."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class AccessibilityBus:
    """The accessibility bus (at-spi-bus-launcher) on the session bus of `env`, or on a private
    session bus started here when `env` names none. `env` is the environment to start programs
    with from then on: the session's, with the bus and Qt's accessibility bridge turned on."""

    def __init__(self, env, folder):
        missing = missing_tools()
        if missing:
            raise AssertionError(f"missing {', '.join(missing)}; {INSTALL_HINT}")
        self.folder = folder
        self._processes = []
        self.env = dict(env)
        # Qt puts its objects on the bus only when told to, or when a screen reader runs.
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env.pop("NO_AT_BRIDGE", None)
        try:
            if not self.env.get("DBUS_SESSION_BUS_ADDRESS"):
                self._start_session_bus()
            self._start_launcher()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, argv, log, env=None, **kwargs):
        out = open(os.path.join(self.folder, log), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdout=out,
                                       stderr=subprocess.STDOUT, **kwargs)
        finally:
            out.close()
        self._processes.append(process)
        return process

    def _start_session_bus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = private_bus.start(
            os.path.join(self.folder, "session-bus"), self.env, self._processes)

    def _start_launcher(self):
        # The launcher reads no desktop settings of the user's: it runs the bus at once.
        env = dict(self.env, GSETTINGS_BACKEND="memory")
        self._spawn([launcher_path(), "--launch-immediately"], "at-spi-bus-launcher.log", env)
        self.address = _wait_for("the accessibility bus", self._bus_address, timeout=20)
        self._call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                   "org.a11y.Status", "IsEnabled", "<true>")

    def _call(self, destination, path, method, *arguments):
        return subprocess.run(
            ["gdbus", "call", "--session", "--dest", destination, "--object-path", path,
             "--method", method, *arguments],
            env=self.env, capture_output=True, text=True, timeout=10)

    def _bus_address(self):
        if any(process.poll() is not None for process in self._processes):
            raise AssertionError("at-spi-bus-launcher or its session bus ended at start")
        answer = self._call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        match = re.match(r"\('(.+)',\)$", answer.stdout.strip())
        return match[1] if answer.returncode == 0 and match else None

    def close(self):
        for process in reversed(self._processes):
            _end(process)
        self._processes.clear()


class ScreenReader:
    """Orca on `bus`, with what it says recorded. Starting it waits until it has said 'Screen
    reader on.', starting it again when that does not come, within `deadline` seconds in all."""

    def __init__(self, bus, folder, deadline=90.0, attempt_timeout=25.0):
        self.bus = bus
        self.folder = os.path.join(folder, "screen-reader")
        os.makedirs(self.folder, exist_ok=True)
        self._lock = threading.Lock()
        self._lines = []
        self._utterances = []
        self._speech = None
        self._orca = None
        self._pty = None
        self._reader = None
        self.starts = 0
        try:
            self._start(deadline, attempt_timeout)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _env(self):
        runtime = os.path.join(self.folder, "runtime")
        config = os.path.join(self.folder, "config")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.makedirs(os.path.join(config, "speech-dispatcher"), exist_ok=True)
        home = os.path.join(self.folder, "home")
        os.makedirs(home, exist_ok=True)
        return dict(self.bus.env, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
                    GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="",
                    SPEECHD_ADDRESS=f"unix_socket:{self._socket()}")

    def _socket(self):
        return os.path.join(self.folder, "runtime", "speech-dispatcher", "speechd.sock")

    def _start(self, deadline, attempt_timeout):
        end = time.monotonic() + deadline
        while True:
            self.starts += 1
            self._start_speech_server()
            self._start_orca()
            try:
                self.wait_for(f"Orca to say {READER_ON!r}", lambda said: READER_ON in said,
                              timeout=min(attempt_timeout, max(1.0, end - time.monotonic())))
                return
            except AssertionError:
                self._stop_orca()
                if time.monotonic() >= end:
                    raise AssertionError(
                        f"Orca did not say {READER_ON!r} in {self.starts} starts within "
                        f"{deadline:.0f} s; its record is in {self._record_path()}")

    def _start_speech_server(self):
        env = self._env()
        config_folder = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.dirname(self._socket()), mode=0o700, exist_ok=True)
        with open(os.path.join(config_folder, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECH_CONFIG.format(socket=self._socket(), folder=self.folder))
        with open(os.path.join(env["HOME"], ".libao"), "w", encoding="utf-8") as f:
            f.write("default_driver=null\n")
        if os.path.exists(self._socket()):
            os.unlink(self._socket())
        out = open(os.path.join(self.folder, "speech-dispatcher.log"), "ab")
        with out:
            self._speech = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0",
                 "--communication-method", "unix_socket", "--socket-path", self._socket(),
                 "--config-dir", config_folder, "--module-dir", speech_modules()],
                env=env, stdout=out, stderr=subprocess.STDOUT)
        _wait_for("the speech server's socket",
                  lambda: os.path.exists(self._socket()) or self._speech.poll() is not None,
                  timeout=15)
        if self._speech.poll() is not None:
            raise AssertionError("speech-dispatcher ended at start; see speech-dispatcher.log")

    def _record_path(self):
        return os.path.join(self.folder, f"orca-{self.starts}.log")

    def _start_orca(self):
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as f:
            json.dump(ORCA_SETTINGS, f)
        # Orca writes its debug record through Python's buffers, which hold the last lines back
        # until more come; a terminal is written to line by line.
        master, slave = os.openpty()
        tty.setraw(slave)
        self._pty = (master, slave)
        with self._lock:
            self._lines = []
            self._utterances = []
        self._reader = threading.Thread(target=self._read_record,
                                        args=(master, self._record_path()), daemon=True)
        self._reader.start()
        out = open(os.path.join(self.folder, f"orca-{self.starts}.stderr.log"), "ab")
        with out:
            self._orca = subprocess.Popen(
                [*ALONE, "orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
                env=self._env(), stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)

    def _read_record(self, master, path):
        pending = b""
        with open(path, "wb") as record:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                record.write(chunk)
                record.flush()
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    self._take(line.decode("utf-8", "replace"))

    def _take(self, line):
        match = UTTERANCE.search(line)
        if match:
            with self._lock:
                self._utterances.append(match[1])

    def mark(self):
        """A point in the record: pass it as `since` to hear only what came after."""
        with self._lock:
            return len(self._utterances)

    def utterances(self, since=0):
        """What Orca has said since `since`, one string per utterance, in order."""
        with self._lock:
            return self._utterances[since:]

    def wait_for(self, what, predicate, since=0, timeout=20.0):
        """Polls until predicate(utterances since `since`) is true and returns its value."""
        def check():
            if self._orca is not None and self._orca.poll() is not None:
                raise AssertionError(f"Orca ended with status {self._orca.returncode}")
            return predicate(self.utterances(since))
        try:
            return _wait_for(what, check, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; Orca said {self.utterances(since)!r}") from None

    def _stop_orca(self):
        if self._orca is not None:
            # unshare waits out SIGTERM while Orca runs; its end ends Orca's namespace.
            self._orca.kill()
            self._orca.wait()
            self._orca = None
        if self._speech is not None:
            _end(self._speech)
            self._speech = None
        self._end_stray_speech_servers()
        # With Orca gone and the terminal's other end closed, the record's reader reads to
        # its end.
        if self._pty is not None:
            os.close(self._pty[1])
        if self._reader is not None:
            self._reader.join(timeout=5)
            self._reader = None
        if self._pty is not None:
            os.close(self._pty[0])
            self._pty = None

    def _end_stray_speech_servers(self):
        # A speech server that a client spawned by itself names this folder's socket.
        mine = self._socket().encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    command = f.read()
            except OSError:
                continue
            if b"speech-dispatcher" in command and mine in command:
                try:
                    os.kill(int(entry), signal.SIGTERM)
                except ProcessLookupError:
                    pass

    def close(self):
        self._stop_orca()


def _read(env, what, pid, timeout):
    answer = subprocess.run([SYSTEM_PYTHON, ATSPI_READER, what, str(pid)], env=env,
                            capture_output=True, text=True, timeout=timeout)
    if answer.returncode != 0:
        raise AssertionError(f"reading the accessible objects failed: {answer.stderr}")
    return json.loads(answer.stdout)


def accessible_windows(env, pid, timeout=20.0):
    """The top-level objects of the program with process id `pid` (its windows and dialogs),
    each a dict with "role", "name" and "states" alone; quicker than accessible_tree() to poll.
    None while the program is not on the bus."""
    return _read(env, "windows", pid, timeout)


def focused_object(env, pid, timeout=20.0):
    """The object of the program with process id `pid` that has the focus, as a dict with "role",
    "name" and "states"; None when none has it."""
    return _read(env, "focus", pid, timeout)


def accessible_tree(env, pid, timeout=20.0):
    """The accessible objects of the program with process id `pid`, read through AT-SPI under
    `env` (AccessibilityBus.env): a dict per object with "name", "role" (AT-SPI's role name),
    "states" (a list of state names), "description", "text" (None where it has no text),
    "key_binding" (its first action's, or None), "actions", "labelled_by" (the names of its
    labels), "attributes" and "children". None while the program is not on the bus."""
    return _read(env, "tree", pid, timeout)


def walk(node):
    """Every object of a tree from accessible_tree(), the node itself first."""
    if node is None:
        return
    yield node
    for child in node.get("children", []):
        yield from walk(child)
