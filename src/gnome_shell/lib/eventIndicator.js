// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import Clutter from 'gi://Clutter';
import GObject from 'gi://GObject';
import St from 'gi://St';

import * as PanelMenu from 'resource:///org/gnome/shell/ui/panelMenu.js';
import * as PopupMenu from 'resource:///org/gnome/shell/ui/popupMenu.js';
import * as Util from 'resource:///org/gnome/shell/misc/util.js';

import {EventWatch, WatchState} from './eventWatch.js';
import {StateTexts} from './stateTexts.js';
import {_, fill} from './translation.js';

const PROGRAM = 'tarrowby';
const TITLE = 'Tarrowby';

// One event in the top bar: its countdown line exactly as the program prints it, and a menu
// that opens the event's window. name is null for the program's own event.
export const EventIndicator = GObject.registerClass({
    GTypeName: 'TarrowbyEventIndicator',
}, class EventIndicator extends PanelMenu.Button {
    _init(name, openPreferences) {
        super._init(0.5, name ?? TITLE);
        this._name = name;
        this._line = null;
        this._spokenCounting = false;
        this._texts = new StateTexts(name ?? PROGRAM);

        const box = new St.BoxLayout({style_class: 'tarrowby-indicator'});
        // Further events carry their name, so that two countdowns side by side are told apart;
        // the line itself stays the program's.
        if (name) {
            box.add_child(new St.Label({
                text: name,
                style_class: 'tarrowby-event-name',
                y_align: Clutter.ActorAlign.CENTER,
            }));
        }
        this._label = new St.Label({
            style_class: 'tarrowby-countdown',
            y_align: Clutter.ActorAlign.CENTER,
        });
        box.add_child(this._label);
        this.add_child(box);

        this._buildMenu(openPreferences);
        this._watch = new EventWatch(name, change => this._show(change));
        this._watch.start();
    }

    _buildMenu(openPreferences) {
        this.menu.actor.add_style_class_name('tarrowby-menu');
        this._heading = new PopupMenu.PopupMenuItem(this._name ?? TITLE, {reactive: false});
        this._heading.label.add_style_class_name('tarrowby-menu-heading');
        this._heading.accessible_name = this._heading.label.text;
        this.menu.addMenuItem(this._heading);

        this._message = new PopupMenu.PopupMenuItem('', {reactive: false});
        this._message.label.add_style_class_name('tarrowby-menu-message');
        this._message.label.clutter_text.line_wrap = true;
        this.menu.addMenuItem(this._message);
        this.menu.addMenuItem(new PopupMenu.PopupSeparatorMenuItem());

        // The program brings a running copy's window forward, or starts one.
        this._openItem = this._addAction(_('Open the Event’s Window'), () => {
            Util.spawn(this._name ? [PROGRAM, '--name', this._name] : [PROGRAM]);
        });
        this._copyItem = this._addAction(_('Copy the Countdown'), () => {
            St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, this._line);
        });
        this._retryItem = this._addAction(_('Try Again Now'), () => this._watch.retryNow());
        this.menu.addMenuItem(new PopupMenu.PopupSeparatorMenuItem());
        this._addAction(_('Top Bar Settings'), openPreferences);
    }

    // The shell ties an item to its label by a relation alone, which not every screen reader
    // follows; a name of its own, every one reads.
    _addAction(text, callback) {
        const item = this.menu.addAction(text, callback);
        item.accessible_name = text;
        return item;
    }

    _show({state, line, message}) {
        const counting = state === WatchState.COUNTING;
        this._line = counting ? line : null;
        const shown = counting ? line : this._texts.label(state);
        this._label.text = shown;
        // Set with the line, which the program prints only when it changes: nothing more per
        // second. A screen reader reads the name of what has the focus again at each change
        // (Orca 48 and later do), so while the keyboard is here the seconds wait until it
        // leaves; a change of state is said at once.
        if (!(counting && this._spokenCounting && this.has_key_focus()))
            this._updateSpokenName();
        this._spokenCounting = counting;
        if (counting)
            this._label.remove_style_class_name('tarrowby-waiting');
        else
            this._label.add_style_class_name('tarrowby-waiting');

        const explanation = this._texts.explanation(state, message);
        this._message.label.text = explanation;
        this._message.accessible_name = explanation;
        this._message.visible = explanation !== '';
        // Neither a missing program nor a name it refuses can open a window, and trying again
        // cannot mend a name.
        const refused = state === WatchState.REFUSED;
        this._openItem.visible = !refused && state !== WatchState.NOT_INSTALLED;
        this._copyItem.visible = counting;
        this._retryItem.visible = !counting && !refused && state !== WatchState.STARTING;
    }

    vfunc_key_focus_out() {
        super.vfunc_key_focus_out();
        this._updateSpokenName();
    }

    _updateSpokenName() {
        this.accessible_name = this._spokenName(this._label.text);
    }

    // What a screen reader says for the indicator: what the top bar shows, not the extension's
    // name, after the event's name where the top bar shows that too. Before the first line
    // there is nothing to show, and the name alone says what the indicator is.
    _spokenName(shown) {
        if (!shown)
            return this._name ?? TITLE;
        if (!this._name)
            return shown;
        // Translators: what a screen reader says for a further event's countdown in the top
        // bar: the event's name, then the countdown line or its state, such as "No event set".
        return fill(_('%s: %s'), this._name, shown);
    }

    _onDestroy() {
        this._watch.destroy();
        super._onDestroy();
    }
});
