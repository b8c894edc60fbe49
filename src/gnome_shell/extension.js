// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// GNOME Shell 45 and later load this file as an ES module. Shell 43 and 44 load the folder
// extension/ in its place (its __init__.js, made from legacy/extension.js): their importer
// takes a folder before a file of the same name, so one installed tree serves both.

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {TopBar} from './lib/topBar.js';

export default class TarrowbyExtension extends Extension {
    enable() {
        this._topBar = new TopBar(this.getSettings(), this.uuid, () => this.openPreferences());
    }

    disable() {
        this._topBar.destroy();
        this._topBar = null;
    }
}
