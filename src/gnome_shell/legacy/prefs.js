// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

/* exported init fillPreferencesWindow */

// The settings window for GNOME Shell 43 and 44, installed as prefs/__init__.js in place of the
// ES module prefs.js.

const ExtensionUtils = imports.misc.extensionUtils;
const {EventsPage} = ExtensionUtils.getCurrentExtension().imports.legacy.eventsPage;

function init() {
    ExtensionUtils.initTranslations();
}

function fillPreferencesWindow(window) {
    window.add(new EventsPage(ExtensionUtils.getSettings()));
}
