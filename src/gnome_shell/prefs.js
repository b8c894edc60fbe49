// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The settings window for GNOME Shell 45 and later; 43 and 44 load prefs/__init__.js, made from
// legacy/prefs.js, in its place.

import {ExtensionPreferences} from 'resource:///org/gnome/Shell/Extensions/js/extensions/prefs.js';

import {EventsPage} from './lib/eventsPage.js';

export default class TarrowbyPreferences extends ExtensionPreferences {
    fillPreferencesWindow(window) {
        window.add(new EventsPage(this.getSettings()));
    }
}
