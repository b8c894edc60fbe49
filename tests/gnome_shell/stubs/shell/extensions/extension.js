// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// What GNOME Shell 45 and later export from resource:///org/gnome/shell/extensions/extension.js,
// as far as the extension uses it; the settings come from the extension's own schemas folder,
// as the shell's do for an extension in a user's home.

import Gio from 'gi://Gio';

export class Extension {
    constructor(metadata) {
        this.metadata = metadata;
    }

    get uuid() {
        return this.metadata.uuid;
    }

    get dir() {
        return this.metadata.dir;
    }

    get path() {
        return this.metadata.path;
    }

    getSettings() {
        const source = Gio.SettingsSchemaSource.new_from_directory(
            this.dir.get_child('schemas').get_path(), Gio.SettingsSchemaSource.get_default(),
            false);
        return new Gio.Settings({
            settings_schema: source.lookup(this.metadata['settings-schema'], true),
        });
    }

    openPreferences() {
    }

    enable() {
    }

    disable() {
    }
}

export function gettext(text) {
    return text;
}
