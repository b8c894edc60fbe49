// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

/* exported init */

// The Eval helper of extension.js in the form GNOME Shell 43 and 44 load: their importer takes
// this folder before the file of the same name.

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
