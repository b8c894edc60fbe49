// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A program that keeps ending must not be started again in a tight loop, nor leave the top bar
// empty for long once it is mended: the wait doubles from a second up to half a minute.
export class BackOff {
    constructor(first = 1, ceiling = 30) {
        this._first = first;
        this._ceiling = ceiling;
        this._next = first;
    }

    // The seconds to wait before the next start.
    next() {
        const wait = this._next;
        this._next = Math.min(this._next * 2, this._ceiling);
        return wait;
    }

    reset() {
        this._next = this._first;
    }
}
