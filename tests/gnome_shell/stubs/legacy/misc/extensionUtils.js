// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

/* exported setCurrentExtension getCurrentExtension initTranslations getSettings */

// imports.misc.extensionUtils of GNOME Shell 43 and 44 as their settings window's process has
// it: the extension is set from outside, as the shell sets it there.

const Gettext = imports.gettext;
const Gio = imports.gi.Gio;

let current = null;

function setCurrentExtension(extension) {
    current = extension;
}

function getCurrentExtension() {
    return current;
}

function initTranslations() {
    Gettext.bindtextdomain(current.metadata['gettext-domain'],
        current.dir.get_child('locale').get_path());
}

function getSettings() {
    const source = Gio.SettingsSchemaSource.new_from_directory(
        current.dir.get_child('schemas').get_path(), Gio.SettingsSchemaSource.get_default(),
        false);
    return new Gio.Settings({
        settings_schema: source.lookup(current.metadata['settings-schema'], true),
    });
}
