#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""scripts/debian-release.sh as sudo runs it for a user: as root, in the user's cache folder,
where whatever runs as that user may have planted links. For each thing root uses there (the
cache folder, the lock file, the chroot's folder and its stamp, the folder a chroot is made
in, the compiler cache, the folder of a run's layer), a link to a folder or file of root's is
planted in its place: the script never writes through it (what the link points to is left as
it was), and either goes on without it or stops with a line that names it. The chroot is made
by a stand-in for mmdebstrap, a few programs copied from this machine.

    test_release_cache_links.py <checkout>

Needs root, for the mounts and chroot the script makes, and the tools it makes them with
(skipped otherwise, exit 77).
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

SKIPPED = 77
CALLER = (4242, 4242)
RELEASE = "trixie"
SCRIPTS = ("debian-release.sh", "install-deps.sh", "keep-sudo.sh")
PROGRAMS = ("/usr/bin/env", "/bin/sh", "/usr/bin/id")

# Stands in for mmdebstrap: a chroot of the few programs a run's command needs, and the target
# it was asked for in a log beside this program.
FAKE_MMDEBSTRAP = """#!/usr/bin/env python3
import os, shutil, subprocess, sys
target = sys.argv[-2]
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "made.log"), "a") as log:
    log.write(os.path.realpath(target) + "\\n")
for folder in ("usr/bin", "usr/lib", "usr/lib64", "proc", "sys", "dev", "tmp", "run", "etc",
               "var/cache"):
    os.makedirs(os.path.join(target, folder), exist_ok=True)
for link in ("bin", "lib", "lib64", "sbin"):
    os.symlink("usr/" + ("bin" if link == "sbin" else link), os.path.join(target, link))
files = set()
for program in PROGRAMS:
    files.update(line.split()[-2] if "=>" in line else line.split()[0]
                 for line in subprocess.run(["ldd", program], capture_output=True, text=True)
                 .stdout.splitlines() if "/" in line)
for path in files | set(PROGRAMS):
    real = os.path.realpath(path)
    os.makedirs(os.path.dirname(os.path.join(target, real[1:])), exist_ok=True)
    shutil.copy(real, os.path.join(target, real[1:]))
    if path != real and not os.path.lexists(os.path.join(target, path[1:])):
        os.symlink(real, os.path.join(target, path[1:]))
with open(os.path.join(target, "etc/passwd"), "w") as f:
    f.write("root:x:0:0:root:/root:/bin/sh\\n")
with open(os.path.join(target, "etc/group"), "w") as f:
    f.write("root:x:0:\\n")
""".replace("PROGRAMS", repr(PROGRAMS))


def snapshot(path):
    """Everything about the tree at path that a write would change."""
    found = {}
    for folder, folders, files in os.walk(path):
        for name in [""] + folders + files:
            entry = os.path.join(folder, name)
            info = os.lstat(entry)
            content = None
            if stat.S_ISREG(info.st_mode):
                with open(entry, "rb") as f:
                    content = f.read()
            found[os.path.relpath(entry, path)] = (info.st_mode, info.st_uid, info.st_gid,
                                                   info.st_mtime_ns, content)
    return found


class Machine:
    """A checkout of the scripts, a user's cache folder and a victim folder of root's, all in
    a temporary folder; the stand-in for mmdebstrap on the search path."""

    def __init__(self, base, checkout):
        self.base = base
        self.checkout = os.path.join(base, "checkout")
        os.makedirs(os.path.join(self.checkout, "scripts"))
        for script in SCRIPTS:
            shutil.copy(os.path.join(checkout, "scripts", script),
                        os.path.join(self.checkout, "scripts", script))
        self.cache = os.path.join(base, "cache")
        os.makedirs(self.cache)
        os.chown(self.cache, *CALLER)
        self.victim = os.path.join(base, "victim")
        os.makedirs(os.path.join(self.victim, "root"))
        for name in (".complete", "file"):
            with open(os.path.join(self.victim, name), "w", encoding="utf-8") as f:
                f.write("root's own\n")
        self.tools = os.path.join(base, "tools")
        os.makedirs(self.tools)
        mmdebstrap = os.path.join(self.tools, "mmdebstrap")
        with open(mmdebstrap, "w", encoding="utf-8") as f:
            f.write(FAKE_MMDEBSTRAP)
        os.chmod(mmdebstrap, 0o755)

    def script(self, *arguments, tmp=None):
        env = dict(os.environ, TARROWBY_CACHE_ROOT=self.cache,
                   TARROWBY_CALLER=f"{CALLER[0]}:{CALLER[1]}",
                   PATH=f"{self.tools}:{os.environ.get('PATH', '/usr/bin:/bin')}")
        env.pop("TMPDIR", None)
        if tmp:
            env["TMPDIR"] = tmp
        return subprocess.run([os.path.join(self.checkout, "scripts", "debian-release.sh"),
                               *arguments], cwd=self.checkout, env=env, capture_output=True,
                              text=True, timeout=120)

    def made(self):
        log = os.path.join(self.tools, "made.log")
        return open(log, encoding="utf-8").read().split() if os.path.exists(log) else []


def plant(machine, name, target):
    os.symlink(target, os.path.join(machine.cache, name))
    os.lchown(os.path.join(machine.cache, name), *CALLER)


# Each case: what to plant (the cache's own name for it, and what the link points to: the
# victim folder or a file in it), the script's command, and whether it goes on (True) or
# stops with a line that names the planted thing.
CASES = [
    ("the lock file", "debian-{release}.lock", "file", ["prepare", RELEASE], False),
    ("the chroot's folder, made", "{chroot}", "", ["prepare", RELEASE], False),
    ("the chroot's folder, to make", "{chroot}", "root", ["prepare", RELEASE], False),
    ("the folder a chroot is made in", "{chroot}.new", "", ["prepare", RELEASE], True),
    ("the compiler cache", "ccache-{release}", "", ["run", RELEASE, "--", "id", "-u"], False),
    ("the folder of the layer", "tmp", "", ["run", RELEASE, "--", "id", "-u"], True),
]


def check_case(base, checkout, chroot, case):
    what, name, target, command, goes_on = case
    machine = Machine(os.path.join(base, what.replace(" ", "_")), checkout)
    name = name.format(release=RELEASE, chroot=chroot)
    plant(machine, name, os.path.join(machine.victim, target))
    before = snapshot(machine.victim)
    tmp = os.path.join(machine.cache, "tmp") if name == "tmp" else None
    result = machine.script(*command, tmp=tmp)
    said = result.stdout + result.stderr
    assert snapshot(machine.victim) == before, f"{what}: root wrote through the link:\n{said}"
    assert not any(path.startswith(machine.victim) for path in machine.made()), (
        f"{what}: the chroot was made through the link: {machine.made()}")
    if goes_on:
        assert result.returncode == 0, f"{what}: the script failed:\n{said}"
        if command[0] == "run":
            assert result.stdout.split() == [str(CALLER[0])], f"{what}: {said}"
    else:
        assert result.returncode != 0, f"{what}: the script went on through the link:\n{said}"
        assert name in result.stderr, f"{what}: the complaint does not name it:\n{said}"
    print(f"{what}: {'went on' if goes_on else 'refused'}, the link's target untouched")


def check_plain_run(base, checkout):
    """Without links: the chroot is made, and a run is the caller's, whose lock file and
    compiler cache these are. Returns the chroot's name."""
    machine = Machine(os.path.join(base, "plain"), checkout)
    result = machine.script("run", RELEASE, "--", "id", "-u")
    assert result.returncode == 0, result.stdout + result.stderr
    assert result.stdout.split()[-1] == str(CALLER[0]), result.stdout
    for name in (f"debian-{RELEASE}.lock", f"ccache-{RELEASE}"):
        owner = os.lstat(os.path.join(machine.cache, name)).st_uid
        assert owner == CALLER[0], f"{name} belongs to user {owner}, not the caller"
    chroot = [name for name in os.listdir(machine.cache)
              if name.startswith(f"debian-{RELEASE}-")]
    assert len(chroot) == 1 and os.lstat(os.path.join(machine.cache, chroot[0])).st_uid == 0
    return chroot[0]


def check_cache_folder(base, checkout):
    """The cache folder itself a link to a folder of root's: nothing is made anywhere."""
    machine = Machine(os.path.join(base, "cache_folder"), checkout)
    os.rmdir(machine.cache)
    os.symlink(machine.victim, machine.cache)
    before = snapshot(machine.victim)
    result = machine.script("prepare", RELEASE)
    assert result.returncode != 0 and machine.cache in result.stderr, result.stderr
    assert snapshot(machine.victim) == before and not machine.made()
    print("the cache folder: refused, the link's target untouched")


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <checkout>")
    if os.geteuid() != 0:
        print("SKIP: needs root, as the script's mounts and chroot do")
        sys.exit(SKIPPED)
    # The script runs on the machine that holds the chroots; a release's chroot may lack what
    # it needs there (testing's has no mount).
    missing = [tool for tool in ("unshare", "setpriv", "flock", "mount", "chroot", "ldd")
               if shutil.which(tool) is None]
    if missing:
        print(f"SKIP: {', '.join(missing)} missing here, which the script needs")
        sys.exit(SKIPPED)
    base = tempfile.mkdtemp(prefix="tarrowby-cache-links-")
    os.chmod(base, 0o755)
    try:
        chroot = check_plain_run(base, sys.argv[1])
        for case in CASES:
            check_case(base, sys.argv[1], chroot, case)
        check_cache_folder(base, sys.argv[1])
    except AssertionError as error:
        sys.exit(f"FAIL: {error}")
    finally:
        shutil.rmtree(base, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
