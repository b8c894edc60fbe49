#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A stand-in for the desktop portal's settings on the session bus, with one setting: the light
or dark preference (org.freedesktop.appearance color-scheme: 0 none, 1 dark, 2 light). It is
read from the file named as the argument at each call; on SIGUSR1 the file is read again and
the change announced, as GNOME's portal announces a change of style. Each call that asks for
the preference is written on standard output, "asked" and the method's name."""

import signal
import sys

from gi.repository import Gio, GLib

INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll">
    <arg type="as" name="namespaces" direction="in"/>
    <arg type="a{sa{sv}}" name="value" direction="out"/>
  </method>
  <method name="ReadOne">
    <arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/>
    <arg type="v" name="value" direction="out"/>
  </method>
  <method name="Read">
    <arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/>
    <arg type="v" name="value" direction="out"/>
  </method>
  <signal name="SettingChanged">
    <arg type="s" name="namespace"/><arg type="s" name="key"/><arg type="v" name="value"/>
  </signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""
PATH = "/org/freedesktop/portal/desktop"
NAMESPACE = "org.freedesktop.appearance"
KEY = "color-scheme"


def preference(file):
    with open(file, encoding="utf-8") as f:
        return GLib.Variant("u", int(f.read().strip()))


def main():
    file = sys.argv[1]
    connection = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(_connection, _sender, _path, _interface, method, parameters, invocation):
        if method == "ReadAll":
            wanted = parameters.unpack()[0]
            settings = {}
            if not wanted or NAMESPACE in wanted:
                print(f"asked {method}", flush=True)
                settings = {NAMESPACE: {KEY: preference(file)}}
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (settings,)))
            return
        if parameters.unpack() != (NAMESPACE, KEY):
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
            return
        print(f"asked {method}", flush=True)
        if method == "ReadOne":
            invocation.return_value(GLib.Variant("(v)", (preference(file),)))
        else:
            # The first version of the interface wraps the value once more.
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", preference(file)),)))

    def announce():
        connection.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                               GLib.Variant("(ssv)", (NAMESPACE, KEY, preference(file))))
        return GLib.SOURCE_CONTINUE

    interface = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object(PATH, interface, call, lambda *_: GLib.Variant("u", 2), None)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, announce)
    # The name last: whoever sees it owned finds the settings served.
    Gio.bus_own_name_on_connection(connection, "org.freedesktop.portal.Desktop",
                                   Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
