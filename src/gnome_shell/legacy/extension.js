// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

/* exported init */

// GNOME Shell 43 and 44 load this, installed as extension/__init__.js, in place of the ES
// module extension.js, which they cannot read. The modules in legacy/ are made at build time
// from those in lib/.

const ExtensionUtils = imports.misc.extensionUtils;
const {TopBar} = ExtensionUtils.getCurrentExtension().imports.legacy.topBar;

class TarrowbyExtension {
    constructor(uuid) {
        this._uuid = uuid;
        this._topBar = null;
    }

    enable() {
        this._topBar = new TopBar(ExtensionUtils.getSettings(), this._uuid,
            () => ExtensionUtils.openPrefs());
    }

    disable() {
        this._topBar.destroy();
        this._topBar = null;
    }
}

function init(extension) {
    ExtensionUtils.initTranslations();
    return new TarrowbyExtension(extension.uuid);
}
