// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// resource:///org/gnome/shell/ui/main.js of GNOME Shell 45 and later: the top bar.

export const panel = {
    statusArea: {},
    addToStatusArea(role, indicator) {
        this.statusArea[role] = indicator;
    },
};
