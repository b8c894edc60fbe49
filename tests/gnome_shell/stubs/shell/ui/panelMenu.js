// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// resource:///org/gnome/shell/ui/panelMenu.js of GNOME Shell 45 and later: a widget class to
// derive from, as the real button is one, with the widget's virtual functions to override.

import GObject from 'gi://GObject';
import St from 'gi://St';

export const Button = GObject.registerClass(
class Button extends St.Widget {
});
