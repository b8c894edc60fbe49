#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Installs, from Debian's packages, whatever is missing to build Tarrowby ("build"), to build and
# test it ("test"), or also to run the whole-program benchmarks in bench/ ("bench"); "windows" is
# what the Windows build needs (scripts/windows-build.sh): the MinGW-w64 cross compiler, Debian's
# Qt source, Wine to run the tests, NSIS for the installer, Qt's own translations and the
# package manifests' checks; "release" is what a chroot of a newer Debian release holds to build,
# test and package Tarrowby there (scripts/debian-release.sh). Several at once are installed in
# one apt run. Uses sudo when not run as root. Safe to run again: it installs only what is
# missing.
#
#   scripts/install-deps.sh [build|test|bench|windows]...
#   scripts/install-deps.sh --list build|test|bench|windows|release...  (names only, one a line)
set -euo pipefail

list_only=false
if [[ "${1:-}" == --list ]]; then
    list_only=true
    shift
fi
groups=("${@:-build}")

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools
    qt6-svg-dev libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins
    # The GNOME Shell extension's legacy form, catalogues and settings schema.
    python3 gettext libglib2.0-bin
)
test_packages=(
    xvfb xauth icewm xdotool x11-utils wmctrl
    dbus dunst
    qt6-translations-l10n
    # The typefaces the window's layout is tested in: Debian's, KDE's, Arial's measures,
    # GNOME's, and Chinese, Japanese and Korean.
    fonts-dejavu-core fonts-noto-core fonts-liberation2 fonts-cantarell fonts-noto-cjk
    mutt tmux
    desktop-file-utils appstream groff-base
    dpkg-dev file fakeroot lintian reuse
    python3
    # The GNOME Shell extension: the shell run headless on Wayland with its own session and
    # system buses, and gjs with GTK 4 and libadwaita for its modules and settings window.
    gnome-shell gnome-shell-common gjs xwayland dbus-x11 gir1.2-gtk-4.0 gir1.2-adw-1
    # The tray of Ubuntu's top bar, in which the program's own tray item is tested, with the
    # program's window on the shell's own Wayland display.
    gnome-shell-extension-appindicator qt6-wayland
    # The locales' sources, from which the top bar's tests make the German locale its menu is
    # tested in (from Debian 13 on, gettext takes no language in the C.UTF-8 locale).
    locales
    # What a screen reader hears: the accessibility bus, Orca with its speech server (which
    # needs no sound card to record what it would say), and the AT-SPI client the tests read the
    # controls' names and roles through; and GDK's, through which the tests take pictures of
    # the window.
    at-spi2-core orca speech-dispatcher gir1.2-atspi-2.0 python3-gi gir1.2-gtk-3.0
)
# What only this machine's tests use: the sanitizer build's compiler, mmdebstrap for the chroots
# of the newer releases, ccache, which scripts/test.sh keeps its builds' results in, and the
# JSON schema validator and YAML reader that check the Windows package manifests.
host_test_packages=(
    clang libclang-rt-dev
    mmdebstrap ccache
    python3-jsonschema python3-yaml
)
bench_packages=(
    imagemagick
)
# Newer releases split Qt's SVG image plug-in into a package of its own; the tray test shows the
# program's icon through the top bar's tray extension, on Wayland. ccache keeps the compiler's
# results between runs in the release's cache; reuse reads .gitignore through git.
release_packages=(
    qt6-svg-plugins qt6-wayland gnome-shell-extension-appindicator ccache git
)
# The host's Qt tools (moc, rcc, uic) serve the cross build; dpkg-dev unpacks Debian's Qt source.
windows_packages=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    wine64 xvfb xauth icewm x11-utils xdotool python3
    nsis qt6-translations-l10n fonts-dejavu-core
    python3-jsonschema python3-yaml
)

sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
need_update=false

# The Windows build compiles Qt from Debian's own source, which apt fetches only with a deb-src
# entry: one in a file of its own, for the same archives as the binary packages.
source_list=/etc/apt/sources.list.d/tarrowby-deb-src.sources
if [[ " ${groups[*]} " == *" windows "* && ! -e "$source_list" ]]; then
    echo "Adding Debian's source packages to apt: $source_list"
    "${sudo_cmd[@]}" tee "$source_list" >/dev/null <<'SOURCES'
# Debian's source packages, for the Qt that Tarrowby's Windows build compiles (scripts/windows-build.sh).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    need_update=true
fi

packages=()
for what in "${groups[@]}"; do
    case "$what" in
    build) packages+=("${build_packages[@]}") ;;
    test) packages+=("${build_packages[@]}" "${test_packages[@]}" "${host_test_packages[@]}") ;;
    bench)
        packages+=("${build_packages[@]}" "${test_packages[@]}" "${host_test_packages[@]}"
                   "${bench_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    release)
        if [[ "$list_only" != true ]]; then
            echo "$0: the release packages are for scripts/debian-release.sh, not this machine" >&2
            exit 2
        fi
        packages+=("${build_packages[@]}" "${test_packages[@]}" "${release_packages[@]}") ;;
    *) echo "usage: $0 [--list] [build|test|bench|windows|release]..." >&2; exit 2 ;;
    esac
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

if [[ "$list_only" == true ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    if [[ "$need_update" == true ]]; then
        "${sudo_cmd[@]}" apt-get update -q
    fi
    exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
