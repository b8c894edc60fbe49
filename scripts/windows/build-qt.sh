#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds Qt for 64-bit Windows with MinGW-w64 from Debian's own qt6-base source, the same version
# as the host's Qt tools (whose moc, rcc and uic serve the cross build), with only what Tarrowby
# uses. The result is kept in a cache outside the checkout, keyed by the Qt version and the
# options below, so only the first run on a machine pays for the build (about half an hour on two
# cores); every later run finds it at once. Prints the Qt prefix as its last line.
#
# Needs the packages of `scripts/install-deps.sh windows`.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
upstream="${qt_version%%+*}"
upstream="${upstream%%-*}"

# Everything the program needs and nothing more: no network, SQL, OpenGL, D-Bus or printing, no
# second (Direct2D) platform plugin and none of the deployment tools, which run on the target.
# Debian's +dfsg source lacks the Wintab headers, so tablet events are off; without OpenGL the
# dynamic GL loader has to go too, or the windows platform plugin does not compile. Qt 6.4 builds
# its DirectWrite font database only along with Direct2D, yet the platform plugin refers to it
# whenever DirectWrite 3 is found; the plugin's default, the GDI font database, is the one used.
# Nor the parts of Qt Gui and Qt Widgets that no window of the program shows: the graphics view,
# MDI, undo stacks, the calendar, wizard, colour and font dialogs and the rarer controls, and the
# PDF, ODF and Markdown writers and readers: 999 steps to build instead of 1050.
# Optimised for size, as a program that mostly sleeps wants: smaller libraries in the installer
# and zip, and less compiling than Qt's default, which builds its core and graphics at -O3.
configure_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_windeployqt=OFF
    -DFEATURE_qmake=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
)

key="$(printf '%s\n' "${configure_options[@]}" | cat - "$here/mingw-toolchain.cmake" |
    sha256sum | cut -c1-12)"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby"
prefix="$cache_root/qt-$upstream-mingw-x64-$key"

if [[ -f "$prefix/.complete" ]]; then
    echo "Qt for Windows: cached in $prefix" >&2
    echo "$prefix"
    exit 0
fi

work="$cache_root/qt-$upstream-mingw-x64-$key.work"
rm -rf "$prefix"
started=$SECONDS

# A build that was stopped part way (a closed terminal, a full disk) picks up where it was.
if [[ ! -f "$work/source/.unpacked" ]]; then
    echo "== Qt $qt_version for Windows: fetching Debian's source" >&2
    rm -rf "$work"
    mkdir -p "$work"
    # In a folder that apt's unprivileged download user may write to.
    chmod 755 "$work"
    (cd "$work" && apt-get source --download-only "qt6-base=$qt_version" >&2 &&
        dpkg-source --no-check -x ./qt6-base_*.dsc source >&2)
    touch "$work/source/.unpacked"
fi

echo "== Qt for Windows: configuring" >&2
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${configure_options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }

# All of it: the libraries, the windows and offscreen platform plugins, the native style, and the
# image formats that the icon chooser reads (.ico above all).
echo "== Qt for Windows: building (the first time only; about half an hour on two cores)" >&2
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -n 40 "$work/install.log" >&2; exit 1; }

rm -rf "$work"
echo "built in $((SECONDS - started)) s from Debian's qt6-base $qt_version" >"$prefix/.complete"
echo "Qt for Windows: built in $((SECONDS - started)) s, cached in $prefix" >&2
echo "$prefix"
