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

// Each %s takes the next value, wherever the translation puts it. A value goes in as it is: an
// event's name may hold what a replacement string would read as a pattern, such as $&.
export function fill(template, ...values) {
    let next = 0;
    return template.replace(/%s/g, () => values[next++] ?? '');
}
