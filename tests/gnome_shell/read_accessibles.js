// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Prints, as JSON, the menus and menu items of the program with the given process id as a
// screen reader finds them through AT-SPI: for each, its role, its name, and whether it shows,
// can take the focus and has it; null when the program is not on the bus. Run in the
// environment of the session whose accessibility bus is read.
//
//     gjs -m read_accessibles.js <process id>

import Atspi from 'gi://Atspi';

const pid = Number(ARGV[0]);
Atspi.init();
const desktop = Atspi.get_desktop(0);
let program = null;
for (let i = 0; i < desktop.get_child_count(); i++) {
    const candidate = desktop.get_child_at_index(i);
    if (candidate?.get_process_id() === pid)
        program = candidate;
}

let found = null;
if (program) {
    // One question to the program for all of them: its whole tree is a thousand objects.
    const rule = Atspi.MatchRule.new(Atspi.StateSet.new([]), Atspi.CollectionMatchType.ALL, {},
        Atspi.CollectionMatchType.ALL, [Atspi.Role.MENU, Atspi.Role.MENU_ITEM],
        Atspi.CollectionMatchType.ANY, [], Atspi.CollectionMatchType.ALL, false);
    found = program.get_collection_iface()
        .get_matches(rule, Atspi.CollectionSortOrder.CANONICAL, 0, true)
        .map(accessible => {
            const states = accessible.get_state_set();
            return {
                role: accessible.get_role_name(),
                name: accessible.get_name(),
                showing: states.contains(Atspi.StateType.SHOWING),
                focusable: states.contains(Atspi.StateType.FOCUSABLE),
                focused: states.contains(Atspi.StateType.FOCUSED),
            };
        });
}
print(JSON.stringify(found));
