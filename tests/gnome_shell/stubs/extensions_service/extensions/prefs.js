// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// What GNOME Shell 45 and later export from
// resource:///org/gnome/Shell/Extensions/js/extensions/prefs.js, as far as the extension uses
// it: the same base as the shell's side, with the settings window's entry point.

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export class ExtensionPreferences extends Extension {
    fillPreferencesWindow(_window) {
        throw new Error('fillPreferencesWindow() is not implemented');
    }
}

export function gettext(text) {
    return text;
}
