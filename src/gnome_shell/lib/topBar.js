// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import * as Main from 'resource:///org/gnome/shell/ui/main.js';

import {EventIndicator} from './eventIndicator.js';
import {furtherEvents} from './eventNames.js';

// Beside the clock, where the eye goes for the time.
const BOX = 'center';

// The indicators of the program's own event and of the further events the settings list, kept
// in step with the list: an event that stays keeps its running watch.
export class TopBar {
    constructor(settings, uuid, openPreferences) {
        this._settings = settings;
        this._uuid = uuid;
        this._openPreferences = openPreferences;
        this._own = this._add(null, 1);
        this._further = new Map();
        this._sync();
        this._changedId = settings.connect('changed::events', () => this._sync());
    }

    destroy() {
        this._settings.disconnect(this._changedId);
        for (const indicator of this._further.values())
            indicator.destroy();
        this._further.clear();
        this._own.destroy();
        this._own = null;
        this._settings = null;
    }

    _add(name, position) {
        const indicator = new EventIndicator(name, this._openPreferences);
        const role = name ? `${this._uuid}/${name}` : this._uuid;
        Main.panel.addToStatusArea(role, indicator, position, BOX);
        return indicator;
    }

    _sync() {
        const names = furtherEvents(this._settings.get_strv('events'));
        for (const [name, indicator] of this._further) {
            if (!names.includes(name)) {
                indicator.destroy();
                this._further.delete(name);
            }
        }
        const box = this._own.container.get_parent();
        const first = box.get_children().indexOf(this._own.container) + 1;
        names.forEach((name, index) => {
            const indicator = this._further.get(name);
            if (indicator)
                box.set_child_at_index(indicator.container, first + index);
            else
                this._further.set(name, this._add(name, first + index));
        });
    }
}
