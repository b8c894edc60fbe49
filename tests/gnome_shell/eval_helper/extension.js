// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The shell answers Eval, and takes screenshots for others, only in its unsafe mode, which GNOME
// Shell has no command-line option for. The tests' shell runs on private buses in a temporary
// home, so opening them there opens them to the tests alone. GNOME Shell 45 and later load this
// ES module; 43 and 44 load extension/__init__.js in its place, as they do the extension's own.

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export default class EvalHelper extends Extension {
    enable() {
        global.context.unsafe_mode = true;
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}
