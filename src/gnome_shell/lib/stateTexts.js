// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import {WatchState} from './eventWatch.js';
import {_, fill} from './translation.js';

// What the top bar and the menu say while there is no countdown to show: short in the top
// bar, and in the menu what happened and what to do about it. The program's own complaint, in
// the program's words, follows the menu's.
export class StateTexts {
    constructor(eventName) {
        this._eventName = eventName;
    }

    label(state) {
        switch (state) {
        case WatchState.NOT_INSTALLED:
            return _('Tarrowby is not installed');
        case WatchState.NO_EVENT:
            return _('No event set');
        case WatchState.REFUSED:
            return _('Unusable event name');
        case WatchState.STOPPED:
            return _('Countdown stopped');
        default:
            return '';
        }
    }

    explanation(state, programMessage) {
        let text;
        switch (state) {
        case WatchState.NOT_INSTALLED:
            text = _('The tarrowby program is not installed, or not on the search path. ' +
                'Install it, then choose Try Again Now.');
            break;
        case WatchState.NO_EVENT:
            // Either the date was never set or no language reads the stored one: the program's
            // own message, which follows, tells which and quotes such a date. Either way the
            // menu's own item is what to do.
            text = fill(_('No event date is set for “%s”, or the one stored cannot be read. ' +
                'Choose Open the Event’s Window, set the event date there and press OK. The ' +
                'countdown appears here within half a minute.'), this._eventName);
            break;
        case WatchState.REFUSED:
            text = fill(_('Tarrowby does not take “%s” as the name of an event. Change it in ' +
                'the settings.'), this._eventName);
            break;
        case WatchState.STOPPED:
            text = _('The countdown stopped. It starts again by itself shortly.');
            break;
        default:
            return '';
        }
        return programMessage ? `${text}\n\n${programMessage}` : text;
    }
}
