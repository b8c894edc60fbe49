#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Root for a long run, asked for once: sudo asks for the password now, if it wants one, and its
# remembered credentials are renewed every half minute, in the background, for as long as the
# process PID runs. Whatever that run starts later can then use sudo -n, which never stops to ask
# on the terminal from the background (it would wait there unseen) and fails plainly instead.
# As root it does nothing.
#
#   scripts/keep-sudo.sh PID
set -euo pipefail

watched="${1:?usage: $0 PID}"

if [[ "$(id -u)" == 0 ]]; then
    exit 0
fi
fail() {
    echo "$0: $*" >&2
    exit 1
}
if ! command -v sudo >/dev/null; then
    fail "the chroots of newer Debian releases need root: run this as root, or install sudo"
fi

# The start time of a process, which tells it from a later one with the same number; nothing
# once it has ended, if only its parent has yet to hear of it.
started() {
    local stat fields
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 0
    # The command's name, in parentheses, may hold spaces; the state follows it, and the start
    # time is the 20th field from there.
    read -r -a fields <<<"${stat##*) }"
    if [[ "${fields[0]}" != [ZX] ]]; then
        echo "${fields[19]}"
    fi
}

# Whether this runs in the foreground of a terminal, the one place where sudo may ask.
in_foreground() {
    local stat fields
    stat="$(cat /proc/$$/stat)"
    read -r -a fields <<<"${stat##*) }"
    # The terminal's foreground process group, -1 without a terminal, against this one's.
    [[ "${fields[5]}" == "${fields[2]}" ]]
}

if ! sudo -n -v 2>/dev/null; then
    if ! in_foreground; then
        fail "sudo wants a password, and this runs where it cannot ask for one (in the" \
            "background, or without a terminal): start it from a terminal, or as root"
    fi
    sudo -v || fail "sudo did not let you in; the chroots of newer Debian releases need root"
fi
# sudo set to ask every time (timestamp_timeout 0) remembers nothing to renew.
if ! sudo -n -v 2>/dev/null; then
    fail "sudo here asks for the password each time, which a run cannot do from the" \
        "background: run it as root, or let sudo remember the password for a while"
fi

watched_start="$(started "$watched")"
[[ -n "$watched_start" ]] || fail "no process $watched"
# Renewed in the background, which ends within a second of the run; quiet, in case the
# terminal is gone by then.
(
    ticks=0
    while [[ "$(started "$watched")" == "$watched_start" ]]; do
        sleep 1
        if ((++ticks % 30 == 0)); then
            sudo -n -v || true
        fi
    done
) </dev/null >/dev/null 2>&1 &
