#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Reads a program's accessible objects through AT-SPI and prints them as JSON; run by
screen_reader.accessible_tree() in the environment of the test's accessibility bus, in a process
of its own, as AT-SPI binds to the bus it first finds.

    atspi_reader.py tree PID     every object, with all it tells
    atspi_reader.py windows PID  the top-level objects alone: role, name and states
    atspi_reader.py focus PID    the object that has the focus: role, name and states
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Deep enough for any window of the program, and a guard against a cycle in a broken tree.
DEEPEST = 40


def state_names(accessible):
    states = accessible.get_state_set()
    names = []
    for value in range(int(Atspi.StateType.LAST_DEFINED)):
        state = Atspi.StateType(value)
        if states.contains(state):
            names.append(state.value_nick)
    return names


def text_of(accessible):
    try:
        text = accessible.get_text_iface()
        if text is None:
            return None
        return text.get_text(0, text.get_character_count())
    except Exception:  # an object without text answers with an error on some toolkits
        return None


def key_binding(accessible):
    try:
        action = accessible.get_action_iface()
        if action is None or action.get_n_actions() == 0:
            return None
        return action.get_key_binding(0) or None
    except Exception:
        return None


def actions(accessible):
    try:
        action = accessible.get_action_iface()
        if action is None:
            return []
        return [action.get_action_name(i) for i in range(action.get_n_actions())]
    except Exception:
        return []


def labelled_by(accessible):
    names = []
    try:
        for relation in accessible.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                for i in range(relation.get_n_targets()):
                    names.append(relation.get_target(i).get_name())
    except Exception:
        pass
    return names


def node(accessible, depth=0):
    attributes = {}
    try:
        attributes = accessible.get_attributes() or {}
    except Exception:
        pass
    result = {
        "name": accessible.get_name() or "",
        "role": accessible.get_role_name() or "",
        "states": state_names(accessible),
        "description": accessible.get_description() or "",
        "text": text_of(accessible),
        "key_binding": key_binding(accessible),
        "actions": actions(accessible),
        "labelled_by": labelled_by(accessible),
        "attributes": dict(attributes),
        "children": [],
    }
    if depth < DEEPEST:
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                result["children"].append(node(child, depth + 1))
    return result


def brief(accessible):
    return {"role": accessible.get_role_name() or "", "name": accessible.get_name() or "",
            "states": state_names(accessible)}


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def application(pid):
    for candidate in children(Atspi.get_desktop(0)):
        if candidate.get_process_id() == pid:
            return candidate
    return None


def focused(accessible, depth=0):
    """The focused object among what shows below `accessible`, asking as little as it can."""
    for child in children(accessible):
        states = child.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            continue
        if states.contains(Atspi.StateType.FOCUSED):
            return brief(child)
        if depth < DEEPEST:
            found = focused(child, depth + 1)
            if found:
                return found
    return None


def main():
    commands = {
        "tree": lambda app: node(app),
        "windows": lambda app: [brief(window) for window in children(app)],
        "focus": lambda app: next((found for window in children(app)
                                   for found in [focused(window)] if found), None),
    }
    if len(sys.argv) != 3 or sys.argv[1] not in commands:
        sys.exit(f"usage: {sys.argv[0]} tree|windows|focus PID")
    Atspi.init()
    app = application(int(sys.argv[2]))
    json.dump(commands[sys.argv[1]](app) if app is not None else None, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
