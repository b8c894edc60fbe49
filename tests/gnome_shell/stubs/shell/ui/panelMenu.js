// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// resource:///org/gnome/shell/ui/panelMenu.js of GNOME Shell 45 and later: a GObject class to
// derive from, as the real button is one.

import GObject from 'gi://GObject';

export const Button = GObject.registerClass(
class Button extends GObject.Object {
});
