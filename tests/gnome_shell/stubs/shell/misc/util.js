// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// resource:///org/gnome/shell/misc/util.js of GNOME Shell 45 and later.

export function spawn(_argv) {
}
