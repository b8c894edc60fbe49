#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Transparent huge pages for every process, not only those that ask, for as long as the process
# PID runs, then the setting as it was. The compilers take their memory in small pieces, each of
# which costs a virtual machine a fault in its kernel: with huge pages a first run's compiling
# takes about a tenth less time. It is a setting of the whole machine, so scripts/test.sh asks for
# it on CI alone. The setting goes back when that process ends, however it ends (killed too),
# and when this is asked to stop (INT, TERM or HUP); if something else has changed it meanwhile,
# that change stays. Needs root.
#
#   scripts/huge-pages.sh PID [SETTING FILE]
set -euo pipefail

watched="${1:?usage: $0 PID [SETTING FILE]}"
file="${2:-/sys/kernel/mm/transparent_hugepage/enabled}"

# The kernel shows the choices with the one in force in brackets: "always [madvise] never".
setting() {
    local text
    text="$(cat "$file" 2>/dev/null)" || return 0
    if [[ "$text" =~ \[([a-z]+)\] ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        echo "$text"
    fi
}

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

watched_start="$(started "$watched")"
before="$(setting)"
if [[ -z "$watched_start" || -z "$before" || "$before" == always ]]; then
    exit 0
fi

put_back() {
    if [[ "$(setting)" == always ]] && echo "$before" >"$file" 2>/dev/null; then
        echo "== Transparent huge pages: $before again"
    fi
}
trap put_back EXIT
# A second signal (a process group's and sudo's both) does not cut the putting back short.
trap 'trap "" INT TERM HUP; exit 0' INT TERM HUP
if ! echo always >"$file" 2>/dev/null; then
    trap - EXIT
    echo "== Transparent huge pages left at $before: $file cannot be written"
    exit 0
fi
echo "== Transparent huge pages: always while the run lasts (was $before)"
while [[ "$(started "$watched")" == "$watched_start" ]]; do
    # Waited for, not run in the foreground, so that a signal is handled at once.
    sleep 1 &
    wait $! || true
done
