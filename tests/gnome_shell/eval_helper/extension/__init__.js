// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

/* exported init */

// The shell answers Eval, and takes screenshots for others, only in its unsafe mode, which
// GNOME Shell 43 has no command-line option for. The tests' shell runs on private buses in a
// temporary home, so opening them there opens them to the tests alone.

function init() {
    return {
        enable() {
            global.context.unsafe_mode = true;
        },
        disable() {
            global.context.unsafe_mode = false;
        },
    };
}
