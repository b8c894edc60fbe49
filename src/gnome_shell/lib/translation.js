// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import Gettext from 'gettext';

// The extension's own catalogues, apart from the program's Qt translations. The shell binds
// the domain that metadata.json names to the extension's locale folder; the build takes that
// name from here.
const DOMAIN = 'tarrowby-gnome-shell';

export function _(text) {
    return Gettext.dgettext(DOMAIN, text);
}

// Translations keep the %s wherever their language puts it.
export function fill(template, value) {
    return template.replace('%s', value);
}
