#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# A newer Debian release on this Debian 12 machine: a chroot made from that release's own
# packages (scripts/install-deps.sh --list release), kept in ~/.cache/tarrowby beside Qt for
# Windows and made anew whenever its package list changes, in which a command runs in this
# checkout.
#
#   scripts/debian-release.sh prepare RELEASE...
#   scripts/debian-release.sh run [--root] RELEASE [--] COMMAND [ARGUMENT...]
#
# RELEASE is trixie (Debian 13) or forky (Debian testing). "prepare" makes the chroots that are
# not cached yet (about five minutes each, mostly download) and prints each one's folder. "run"
# prepares the release's chroot, then runs COMMAND inside it, in the same folder of this checkout
# as here, as the user who called this (--root: as root), and exits with its status. Each run
# writes into a layer of its own over the cached chroot, thrown away afterwards, so what a command
# installs there never reaches the cache. The run's mounts (the chroot, /proc, /sys, /dev, /tmp,
# /run and the checkout) live in a mount namespace of the run's own, and every process started
# inside lives in a PID namespace of its own: when the command ends, or the run is interrupted or
# killed, the kernel ends whatever it left running and drops every mount. Needs root, or sudo,
# which asks for the password in the foreground only (scripts/keep-sudo.sh) and is renewed while
# the script runs. Root works in the caller's cache only through folders it has checked and holds
# open: a link there, or a folder that is neither the caller's nor (a chroot) root's, is refused,
# never followed; what is the caller's (the cache, its lock files, the compiler caches) is made
# as the caller.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
checkout="$(cd "$here/.." && pwd)"

usage() {
    sed -n 's/^#   \(scripts.*\)/usage: \1/p' "$0" >&2
    exit 2
}

fail() {
    echo "$0: $*" >&2
    exit 1
}

# Mounting needs root. From a user's shell the script runs again through sudo, keeping the
# caller's cache and the caller's identity for the command. From the background (a run of
# scripts/test.sh) sudo never asks: it would wait on the terminal unseen.
if [[ "$(id -u)" != 0 ]]; then
    # Made here, so that the cache stays the caller's: Qt for Windows is built there too.
    mkdir -p "${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby"
    "$here/keep-sudo.sh" $$
    exec sudo -n -- env TARROWBY_CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby" \
        TARROWBY_CALLER="$(id -u):$(id -g)" \
        TARROWBY_CALLER_AUTOGROUP="$(cut -d ' ' -f 1 /proc/self/autogroup 2>/dev/null || true)" \
        "$0" "$@"
fi
# A lowered priority holds against the caller's other work. Where sudo runs this in a session of
# its own (a terminal's sudo, with use_pty), the kernel's autogroups share the processor out
# between sessions before a process's niceness counts within its own: so the session takes this
# niceness too. Never the caller's session, which would slow all the caller's other work.
own_autogroup="$(cut -d ' ' -f 1 /proc/self/autogroup 2>/dev/null || true)"
if [[ -n "${TARROWBY_CALLER_AUTOGROUP:-}" && -n "$own_autogroup" &&
    "$own_autogroup" != "$TARROWBY_CALLER_AUTOGROUP" && "$(nice)" -gt 0 ]]; then
    nice >/proc/self/autogroup 2>/dev/null || true
fi
cache_root="${TARROWBY_CACHE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby}"
caller="${TARROWBY_CALLER:-0:0}"
[[ "$caller" =~ ^[0-9]+:[0-9]+$ ]] || fail "TARROWBY_CALLER is not uid:gid: '$caller'"
caller_uid="${caller%%:*}"
# Set by main and prepare.
cache="" chroot="" chroot_path=""

# The caller's own files in the cache are made as the caller, with the caller's rights alone.
as_caller() {
    if [[ "$caller" == 0:0 ]]; then
        "$@"
    else
        setpriv --reuid="$caller_uid" --regid="${caller##*:}" --clear-groups -- "$@"
    fi
}

# open_folder VARIABLE PATH OWNER WHAT: opens the folder PATH for this shell and sets VARIABLE to
# a path that reaches that very folder from then on (/proc/self/fd/N, in this shell and in what
# it starts), whatever is renamed or planted beside it meanwhile. A link, anything but a folder,
# or a folder that OWNER (a user number) does not own is refused, with nothing written.
open_folder() {
    local variable="$1" path="$2" owner="$3" what="$4" fd
    if [[ -L "$path" || ! -d "$path" ]]; then
        fail "$what, $path, is a link or not a folder: not used (remove it, and try again)"
    fi
    exec {fd}<"$path"
    if [[ "$(stat -L -c %u:%d:%i "/proc/self/fd/$fd")" != "$owner:$(stat -c %d:%i "$path")" ||
        ! -d "/proc/self/fd/$fd" ]]; then
        exec {fd}<&-
        fail "$what, $path, is not the folder of user $owner it should be: not used" \
            "(remove it, and try again)"
    fi
    printf -v "$variable" '%s' "/proc/self/fd/$fd"
}

# A folder of root's for root's own temporary files: TMPDIR when root owns it, else /tmp.
root_tmp() {
    local folder="${TMPDIR:-/tmp}"
    if [[ -L "$folder" || ! -d "$folder" || "$(stat -c %u "$folder")" != 0 ]]; then
        folder=/tmp
    fi
    echo "$folder"
}

# Testing's Release file, as the archive serves it, may carry a Valid-Until that has passed.
apt_options() {
    case "$1" in
    trixie) ;;
    forky) echo 'Acquire::Check-Valid-Until "false";' ;;
    *) echo "$0: unknown release '$1' (trixie or forky)" >&2; exit 2 ;;
    esac
}

packages="$("$here/install-deps.sh" --list release | tr '\n' ',' | sed 's/,$//')"

# The name of the chroot's folder in the cache, made of everything that makes it: the release,
# its packages and options, and the hook below. As its code is part of the name, a change to it
# makes every chroot anew: the checks of the cache are made before and after it, in prepare.
chroot_name() {
    local release="$1" key
    key="$(printf '%s\n' "$release" "$packages" "$(apt_options "$release")" "$(declare -f make_chroot)" |
        sha256sum | cut -c1-12)"
    echo "debian-$release-$key"
}

make_chroot() {
    local release="$1" dir="$2" started=$SECONDS
    # eatmydata spares dpkg its thousands of waits for the disk, and man-db's index (which no
    # test reads) is not rebuilt after every package. apt's package lists stay, so that apt in a
    # run finds whatever a package installed there depends on.
    local options=(
        --variant=apt --include="$packages" --components=main --skip=cleanup/apt/lists
        --hook-dir=/usr/share/mmdebstrap/hooks/eatmydata
        --essential-hook='echo "man-db man-db/auto-update boolean false" | chroot "$1" debconf-set-selections'
    )
    local apt_option
    apt_option="$(apt_options "$release")"
    if [[ -n "$apt_option" ]]; then
        options+=(--aptopt="$apt_option")
    fi
    rm -rf --one-file-system "$dir.new"
    mkdir -p "$dir.new"
    echo "== Debian $release: making the chroot from Debian's packages in $dir" >&2
    # A chroot counts as made once it is whole, so a run that stopped part way starts again from
    # the beginning. mmdebstrap mounts /proc, /sys and /dev inside while it works: in a mount
    # namespace of its own, those mounts go with it however it ends, and never stay behind in
    # the folder that is then deleted.
    if ! unshare --mount --propagation private -- \
        mmdebstrap "${options[@]}" "$release" "$dir.new/root" http://deb.debian.org/debian \
        >"$dir.new/mmdebstrap.log" 2>&1; then
        tail -n 40 "$dir.new/mmdebstrap.log" >&2
        echo "$0: could not make the $release chroot (log: $dir.new/mmdebstrap.log)" >&2
        return 1
    fi
    mv "$dir.new" "$dir"
    echo "made in $((SECONDS - started)) s with mmdebstrap $release" >"$dir/.complete"
    echo "== Debian $release: chroot made in $((SECONDS - started)) s" >&2
}

# lock_release RELEASE: waits for, then holds, the release's lock, which two runs at once share
# so that they make the chroot once. The lock file is the caller's, made as the caller; root only
# opens it to read, and only a plain file of the caller's (or of root's, from an older run).
lock_release() {
    local file="$cache/debian-$1.lock"
    if [[ ! -e "$file" && ! -L "$file" ]]; then
        as_caller touch -- "$file"
    fi
    if [[ -L "$file" || ! -f "$file" ]]; then
        fail "the lock file $cache_root/debian-$1.lock is a link or not a plain file: not used" \
            "(remove it, and try again)"
    fi
    exec {lock}<"$file"
    local found
    found="$(stat -L -c %u:%d:%i "/proc/self/fd/$lock")"
    if [[ ! -f "/proc/self/fd/$lock" || ("$found" != "$caller_uid:$(stat -c %d:%i "$file")" &&
        "$found" != "0:$(stat -c %d:%i "$file")") ]]; then
        fail "the lock file $cache_root/debian-$1.lock is not the caller's: not used" \
            "(remove it, and try again)"
    fi
    flock "$lock"
}

# prepare RELEASE: makes the release's chroot if it is not cached yet, and opens it: $chroot
# reaches its folder from then on, $chroot_path is where it is.
prepare() {
    local release="$1" name
    name="$(chroot_name "$release")"
    if [[ ! -f "$cache/$name/.complete" ]]; then
        if ! command -v mmdebstrap >/dev/null; then
            apt-get install -y -q --no-install-recommends mmdebstrap >&2 ||
                { apt-get update -q >&2 && apt-get install -y -q --no-install-recommends mmdebstrap >&2; }
        fi
        lock_release "$release"
        if [[ ! -f "$cache/$name/.complete" ]]; then
            # The new chroot is moved to its name: a link there would take it elsewhere.
            if [[ -L "$cache/$name" || (-e "$cache/$name" &&
                "$(stat -c %u "$cache/$name")" != 0) ]]; then
                fail "$cache_root/$name is a link, or not a folder this script made: not used" \
                    "(remove it, and try again)"
            fi
            make_chroot "$release" "$cache_root/$name"
            forget_stale "$release" "$name"
        fi
        exec {lock}<&-
    fi
    open_folder chroot "$cache/$name" 0 "the Debian $release chroot"
    if [[ -L "$chroot/root" || ! -d "$chroot/root" ]]; then
        fail "the Debian $release chroot, $cache_root/$name, has no root folder"
    fi
    # The time of its last use, which keeps it from being taken for stale.
    touch -c -- "$chroot/.complete"
    chroot_path="$cache_root/$name"
}

# A chroot of an older package list that nothing has used for a week (about 2 GB each) goes when
# a new one is made; one used by a branch of other packages lately stays, and so does anything
# that is not a chroot of this script's (a link, or a folder root did not make).
forget_stale() {
    local release="$1" kept="$2" old
    for old in "$cache/debian-$release-"*; do
        if [[ "$old" != "$cache/$kept" && ! -L "$old" && -d "$old" && "$(stat -c %u "$old")" == 0 &&
            -f "$old/.complete" && -n "$(find "$old/.complete" -mtime +7)" ]]; then
            echo "== Debian $release: removing $cache_root/${old##*/}, unused for a week" >&2
            rm -rf --one-file-system -- "$old"
        fi
    done
}

# Runs inside the new namespaces, as root: lays the throwaway layer over the cached chroot, mounts
# what a program expects, then starts the command in the chroot. Nothing here needs unmounting:
# the mounts go with the namespace. The chroot and the compiler cache come as a path and the
# identity of the folder checked there before; mount takes a folder of its own namespace only,
# so each is opened again here, and used only if it is that very folder.
inside() {
    local lower="$1" lower_identity="$2" layer="$3" workdir="$4" user="$5" compiler_cache="$6"
    local compiler_cache_identity="$7" common="$8"
    shift 8
    reopen lower "$lower" "$lower_identity"
    reopen compiler_cache "$compiler_cache" "$compiler_cache_identity"
    local root="$layer/root"
    mkdir -p "$layer/upper" "$layer/work" "$root"
    mount -t overlay overlay -o "lowerdir=$lower,upperdir=$layer/upper,workdir=$layer/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    mkdir -p "$root$checkout"
    mount --bind "$checkout" "$root$checkout"
    # A git worktree keeps its repository elsewhere; git inside finds it at the same path.
    if [[ -n "$common" && -d "$common" && "$common" != "$checkout/.git" ]]; then
        mkdir -p "$root$common"
        mount --bind -o ro "$common" "$root$common"
    fi
    # The release's compiler cache, for builds that ask for ccache.
    mkdir -p "$root/var/cache/tarrowby-ccache"
    mount --no-canonicalize --bind "$compiler_cache" "$root/var/cache/tarrowby-ccache"
    # D-Bus wants a machine id, one for each run as on a fresh machine.
    tr -d '-' </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

    local home=/root
    if [[ "$user" != 0:0 ]]; then
        home=/tmp/home
        mkdir -p "$root$home"
        chown "$user" "$root$home"
        # Programs look their user up by number.
        echo "builder:x:${user%%:*}:${user##*:}:builder:$home:/bin/bash" >>"$root/etc/passwd"
        echo "builder:x:${user##*:}:" >>"$root/etc/group"
    fi
    local environment=(
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        HOME="$home" LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive
        CCACHE_DIR=/var/cache/tarrowby-ccache CCACHE_BASEDIR="$checkout" CCACHE_DEPEND=true
    )
    local name
    for name in CI $(compgen -e | grep '^TARROWBY_' || true); do
        if [[ -n "${!name+set}" && "$name" != TARROWBY_CACHE_ROOT && "$name" != TARROWBY_CALLER ]]; then
            environment+=("$name=${!name}")
        fi
    done
    exec chroot --userspec="$user" "$root" /usr/bin/env -i "${environment[@]}" \
        /bin/sh -c 'cd "$0" && exec "$@"' "$workdir" "$@"
}

# reopen VARIABLE PATH IDENTITY, in the run's namespace: opens the folder at PATH and sets
# VARIABLE to a path that reaches it (/proc/self/fd/N), if it is the folder of that identity
# (device:inode); else the run stops.
reopen() {
    local variable="$1" path="$2" identity="$3" fd
    exec {fd}<"$path"
    if [[ "$(stat -L -c %d:%i "/proc/self/fd/$fd")" != "$identity" ]]; then
        echo "$path was replaced while the run began: not used" >&2
        exit 1
    fi
    printf -v "$variable" '%s' "/proc/self/fd/$fd"
}

run() {
    local user="$caller"
    if [[ "${1:-}" == --root ]]; then
        user=0:0
        shift
    fi
    local release="${1:-}"
    [[ -n "$release" ]] || usage
    apt_options "$release" >/dev/null
    shift
    [[ "${1:-}" != -- ]] || shift
    (($# > 0)) || usage
    local workdir="$PWD"
    prepare "$release"
    if [[ "$workdir/" != "$checkout/"* ]]; then
        workdir="$checkout"
    fi
    local compiler_cache
    if [[ ! -e "$cache/ccache-$release" && ! -L "$cache/ccache-$release" ]]; then
        as_caller mkdir -- "$cache/ccache-$release"
    fi
    open_folder compiler_cache "$cache/ccache-$release" "$caller_uid" \
        "the Debian $release compiler cache"
    # Asked as the caller: git run by root in a checkout of the caller's would take its settings.
    local common
    common="$(as_caller git -C "$checkout" rev-parse --path-format=absolute --git-common-dir \
        2>/dev/null || true)"
    layer="$(mktemp -d "$(root_tmp)/tarrowby-$release.XXXXXX")"
    # unshare ignores SIGINT and SIGTERM while its child runs, so a stop reaches the namespace
    # by killing unshare: --kill-child then kills the namespace's first process, and with it the
    # kernel ends everything inside. Bash runs a trap only between commands, hence the wait.
    inner=""
    trap '[[ -z "$inner" ]] || { kill -KILL "$inner"; wait; } 2>/dev/null; rm -rf --one-file-system "$layer"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    local status=0
    local lower lower_identity compiler_cache_path compiler_cache_identity
    lower="$(readlink "$chroot")/root"
    lower_identity="$(stat -c %d:%i "$chroot/root")"
    compiler_cache_path="$(readlink "$compiler_cache")"
    compiler_cache_identity="$(stat -L -c %d:%i "$compiler_cache")"
    unshare --mount --pid --fork --kill-child --propagation private -- \
        bash -c "set -euo pipefail; $(declare -f inside reopen); checkout=$(printf '%q' "$checkout")
            inside \"\$@\"" \
        inside "$lower" "$lower_identity" "$layer" "$workdir" "$user" "$compiler_cache_path" \
        "$compiler_cache_identity" "$common" "$@" <&0 &
    inner=$!
    wait "$inner" || status=$?
    inner=""
    return "$status"
}

main() {
    case "${1:-}" in
    prepare | run) ;;
    *) usage ;;
    esac
    # Root works in the caller's cache through this folder as opened and checked here: made as
    # the caller, and the caller's.
    as_caller mkdir -p -- "$cache_root"
    if [[ ! -d "$cache_root" || "$(stat -L -c %u "$cache_root")" != "$caller_uid" ]]; then
        fail "the cache folder $cache_root is not a folder of the caller's (user $caller_uid)"
    fi
    exec {cache_fd}<"$cache_root"
    cache="/proc/self/fd/$cache_fd"
    if [[ "$(stat -L -c %u "$cache")" != "$caller_uid" || ! -d "$cache" ]]; then
        fail "the cache folder $cache_root is not a folder of the caller's (user $caller_uid)"
    fi
    case "$1" in
    prepare)
        shift
        (($# > 0)) || usage
        local release
        for release in "$@"; do
            apt_options "$release" >/dev/null
        done
        for release in "$@"; do
            prepare "$release"
            echo "$chroot_path"
        done
        ;;
    run)
        shift
        run "$@"
        ;;
    esac
}

# On one line, so that bash has read the whole file before it runs: a change to this file while
# a run goes on (a rebase, a checkout) does not reach that run.
main "$@"; exit
