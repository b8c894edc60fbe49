// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// resource:///org/gnome/shell/ui/popupMenu.js of GNOME Shell 45 and later.

export class PopupMenuItem {
}

export class PopupSeparatorMenuItem {
}
