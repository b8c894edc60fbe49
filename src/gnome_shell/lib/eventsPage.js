// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import Adw from 'gi://Adw';
import GLib from 'gi://GLib';
import GObject from 'gi://GObject';
import Gtk from 'gi://Gtk?version=4.0';

import {OWN_EVENT, furtherEvents, isEventName} from './eventNames.js';
import {_, fill} from './translation.js';

// The settings window's page: the further events whose countdowns show beside the program's
// own, added by name and removed one by one.
export const EventsPage = GObject.registerClass({
    GTypeName: 'TarrowbyEventsPage',
}, class EventsPage extends Adw.PreferencesPage {
    _init(settings) {
        super._init({title: _('Events'), icon_name: 'alarm-symbolic'});
        this._settings = settings;
        this._rows = [];

        this._group = new Adw.PreferencesGroup({
            title: _('Further Events'),
            description: fill(_('The countdown of the program’s own event (%s) always shows. ' +
                'Add the names of further events here, as you start them with ' +
                'tarrowby --name NAME.'), OWN_EVENT),
        });
        this.add(this._group);

        this._entry = new Adw.EntryRow({
            title: _('Name of an event to add'),
            show_apply_button: true,
        });
        this._entry.connect('apply', () => this._addEntered());
        this._entry.connect('changed', () => this._entry.remove_css_class('error'));
        this._group.add(this._entry);

        this._changedId = settings.connect('changed::events', () => this._fill());
        this.connect('destroy', () => settings.disconnect(this._changedId));
        this._fill();
    }

    get names() {
        return furtherEvents(this._settings.get_strv('events'));
    }

    _fill() {
        for (const row of this._rows)
            this._group.remove(row);
        this._rows = this.names.map(name => this._eventRow(name));
        for (const row of this._rows)
            this._group.add(row);
    }

    _eventRow(name) {
        const row = new Adw.ActionRow({title: name});
        const remove = new Gtk.Button({
            icon_name: 'user-trash-symbolic',
            tooltip_text: _('Remove'),
            valign: Gtk.Align.CENTER,
            css_classes: ['flat'],
        });
        remove.connect('clicked', () => {
            this._settings.set_strv('events', this.names.filter(other => other !== name));
        });
        row.add_suffix(remove);
        return row;
    }

    _addEntered() {
        const name = this._entry.text.trim();
        if (name === '')
            return;
        // A toast's title is markup.
        const shown = GLib.markup_escape_text(name, -1);
        let problem = null;
        if (!isEventName(name)) {
            problem = fill(_('“%s” cannot name an event: a name is a plain word such as ' +
                'holiday, without “/”.'), shown);
        } else if (name === OWN_EVENT || this.names.includes(name)) {
            problem = fill(_('“%s” shows already.'), shown);
        }
        if (problem) {
            this._entry.add_css_class('error');
            this.get_root()?.add_toast?.(new Adw.Toast({title: problem}));
            return;
        }
        this._settings.set_strv('events', [...this.names, name]);
        this._entry.text = '';
    }
});
