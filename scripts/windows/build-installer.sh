#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows installer from the portable zip, so that the installer installs exactly the
# zip's files: usage: build-installer.sh <zip> <version> <icon.ico> <setup.exe to write>
# (the icon is the program's own, which the build puts together in src/app/tarrowby.ico)
#
# Needs makensis (Debian's nsis, in `scripts/install-deps.sh windows`).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
script="$root/packaging/windows/tarrowby.nsi"

if (($# != 4)); then
    echo "usage: $0 <zip> <version> <icon.ico> <setup.exe to write>" >&2
    exit 2
fi
zip="$(realpath "$1")"
version="$2"
icon="$(realpath "$3")"
out="$(realpath -m "$4")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/payload"
(cd "$work/payload" && cmake -E tar xf "$zip")
payload="$work/payload"
# A zip whose files sit in one top folder installs that folder's content.
entries=("$payload"/*)
if ((${#entries[@]} == 1)) && [[ -d "${entries[0]}" ]]; then
    payload="${entries[0]}"
fi
if [[ ! -f "$payload/tarrowby.exe" ]]; then
    echo "$zip holds no tarrowby.exe at its top" >&2
    exit 1
fi
if [[ -e "$payload/uninstall.exe" ]]; then
    echo "$zip holds an uninstall.exe, the name of the installer's uninstaller" >&2
    exit 1
fi

# A path inside the payload as an NSIS string: Windows separators, and "$" taken literally.
nsis_path() {
    local path="${1#./}"
    path="${path//\//\\}"
    printf '%s' "${path//\$/\$\$}"
}

# The uninstaller is written before the payload is known to it, so it gets the list of files
# from here: it removes those and nothing else, then each folder that is left empty. The
# programs and libraries are also the files a running copy holds open.
lists="$work/payload_lists.nsh"
{
    echo '!macro PAYLOAD_FOR_EACH_LOADED_FILE check'
    while IFS= read -r file; do
        printf '    !insertmacro ${check} "%s"\n' "$(nsis_path "$file")"
    done < <(cd "$payload" &&
        find . -type f \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) | LC_ALL=C sort)
    echo '!macroend'
    echo '!macro PAYLOAD_REMOVE_FILES'
    while IFS= read -r file; do
        printf '    Delete "$INSTDIR\\%s"\n' "$(nsis_path "$file")"
    done < <(cd "$payload" && find . -type f | LC_ALL=C sort)
    # Deepest first, so that a folder is empty by the time its turn comes.
    while IFS= read -r folder; do
        printf '    RMDir "$INSTDIR\\%s"\n' "$(nsis_path "$folder")"
    done < <(cd "$payload" && find . -mindepth 1 -type d | LC_ALL=C sort -r)
    echo '!macroend'
} >"$lists"

bytes="$(find "$payload" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }')"
mkdir -p "$(dirname "$out")"
makensis -V2 -WX -INPUTCHARSET UTF8 \
    "-DICON=$icon" \
    "-DVERSION=$version" \
    "-DPAYLOAD=$payload" \
    "-DPAYLOAD_LISTS=$lists" \
    "-DESTIMATED_SIZE=$(((bytes + 1023) / 1024))" \
    "-DOUTFILE=$out" \
    "$script"
echo "$out"
