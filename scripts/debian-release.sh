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
# the script runs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
checkout="$(cd "$here/.." && pwd)"

usage() {
    sed -n 's/^#   \(scripts.*\)/usage: \1/p' "$0" >&2
    exit 2
}

# Mounting needs root. From a user's shell the script runs again through sudo, keeping the
# caller's cache and the caller's identity for the command. From the background (a run of
# scripts/test.sh) sudo never asks: it would wait on the terminal unseen.
if [[ "$(id -u)" != 0 ]]; then
    # Made here, so that the cache stays the caller's: Qt for Windows is built there too.
    mkdir -p "${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby"
    "$here/keep-sudo.sh" $$
    exec sudo -n -- env TARROWBY_CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby" \
        TARROWBY_CALLER="$(id -u):$(id -g)" "$0" "$@"
fi
cache_root="${TARROWBY_CACHE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby}"
caller="${TARROWBY_CALLER:-0:0}"

# Testing's Release file, as the archive serves it, may carry a Valid-Until that has passed.
apt_options() {
    case "$1" in
    trixie) ;;
    forky) echo 'Acquire::Check-Valid-Until "false";' ;;
    *) echo "$0: unknown release '$1' (trixie or forky)" >&2; exit 2 ;;
    esac
}

packages="$("$here/install-deps.sh" --list release | tr '\n' ',' | sed 's/,$//')"

# The chroot's folder, named by everything that makes it: the release, its packages and options,
# and the hook below.
chroot_dir() {
    local release="$1" key
    key="$(printf '%s\n' "$release" "$packages" "$(apt_options "$release")" "$(declare -f make_chroot)" |
        sha256sum | cut -c1-12)"
    echo "$cache_root/debian-$release-$key"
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

prepare() {
    local release="$1" dir
    dir="$(chroot_dir "$release")"
    if [[ ! -f "$dir/.complete" ]]; then
        if ! command -v mmdebstrap >/dev/null; then
            apt-get install -y -q --no-install-recommends mmdebstrap >&2 ||
                { apt-get update -q >&2 && apt-get install -y -q --no-install-recommends mmdebstrap >&2; }
        fi
        mkdir -p "$cache_root"
        # Two runs at once make the chroot once.
        exec {lock}>"$cache_root/debian-$release.lock"
        flock "$lock"
        if [[ ! -f "$dir/.complete" ]]; then
            make_chroot "$release" "$dir"
            forget_stale "$release" "$dir"
        fi
        exec {lock}>&-
    fi
    # The time of its last use, which keeps it from being taken for stale.
    touch "$dir/.complete"
    echo "$dir"
}

# A chroot of an older package list that nothing has used for a week (about 2 GB each) goes when
# a new one is made; one used by a branch of other packages lately stays.
forget_stale() {
    local release="$1" kept="$2" old
    for old in "$cache_root/debian-$release-"*; do
        if [[ "$old" != "$kept" && -f "$old/.complete" && -n "$(find "$old/.complete" -mtime +7)" ]]; then
            echo "== Debian $release: removing $old, unused for a week" >&2
            rm -rf --one-file-system "$old"
        fi
    done
}

# Runs inside the new namespaces, as root: lays the throwaway layer over the cached chroot, mounts
# what a program expects, then starts the command in the chroot. Nothing here needs unmounting:
# the mounts go with the namespace.
inside() {
    local lower="$1" layer="$2" workdir="$3" user="$4" compiler_cache="$5"
    shift 5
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
    local common
    common="$(git -C "$checkout" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)"
    if [[ -n "$common" && -d "$common" && "$common" != "$checkout/.git" ]]; then
        mkdir -p "$root$common"
        mount --bind -o ro "$common" "$root$common"
    fi
    # The release's compiler cache, for builds that ask for ccache.
    mkdir -p "$root/var/cache/tarrowby-ccache"
    mount --bind "$compiler_cache" "$root/var/cache/tarrowby-ccache"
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
    local dir workdir="$PWD"
    dir="$(prepare "$release")"
    if [[ "$workdir/" != "$checkout/"* ]]; then
        workdir="$checkout"
    fi
    local compiler_cache="$cache_root/ccache-$release"
    if [[ ! -d "$compiler_cache" ]]; then
        mkdir -p "$compiler_cache"
        chown "$caller" "$compiler_cache"
    fi
    layer="$(mktemp -d "${TMPDIR:-/tmp}/tarrowby-$release.XXXXXX")"
    # unshare ignores SIGINT and SIGTERM while its child runs, so a stop reaches the namespace
    # by killing unshare: --kill-child then kills the namespace's first process, and with it the
    # kernel ends everything inside. Bash runs a trap only between commands, hence the wait.
    inner=""
    trap '[[ -z "$inner" ]] || { kill -KILL "$inner"; wait; } 2>/dev/null; rm -rf --one-file-system "$layer"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    local status=0
    unshare --mount --pid --fork --kill-child --propagation private -- \
        bash -c "$(declare -f inside); checkout=$(printf '%q' "$checkout"); inside \"\$@\"" \
        inside "$dir/root" "$layer" "$workdir" "$user" "$compiler_cache" "$@" <&0 &
    inner=$!
    wait "$inner" || status=$?
    inner=""
    return "$status"
}

main() {
    case "${1:-}" in
    prepare)
        shift
        (($# > 0)) || usage
        local release
        for release in "$@"; do
            apt_options "$release" >/dev/null
        done
        for release in "$@"; do
            prepare "$release"
        done
        ;;
    run)
        shift
        run "$@"
        ;;
    *) usage ;;
    esac
}

# On one line, so that bash has read the whole file before it runs: a change to this file while
# a run goes on (a rebase, a checkout) does not reach that run.
main "$@"; exit
