// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The program's own event, which always shows first.
export const OWN_EVENT = 'tarrowby';

// What `tarrowby --name` takes: a plain file name in the program's settings folder.
export function isEventName(name) {
    return name !== '' && name !== '.' && name !== '..' && !/[/\\\0]/.test(name);
}

// The further events to show, as the settings list them: each once, in their order, without
// blanks or the program's own event, which shows anyway.
export function furtherEvents(names) {
    const seen = new Set([OWN_EVENT]);
    const result = [];
    for (const raw of names) {
        const name = raw.trim();
        if (name === '' || seen.has(name))
            continue;
        seen.add(name);
        result.push(name);
    }
    return result;
}
