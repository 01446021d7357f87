#!/usr/bin/python3
"""A notification service for the window test: owns org.freedesktop.Notifications on the session
bus it is started on, writes each Notify call as a line of JSON to LOG, and with --click answers
each one with the click a player would give it (the "default" action).

    notification_recorder.py LOG [--click]
"""
import json
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IFACE = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Recorder(dbus.service.Object):
    def __init__(self, bus, log, click):
        super().__init__(bus, PATH)
        self.log = log
        self.click = click
        self.next_id = 0

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.next_id += 1
        line = {"id": self.next_id, "time": time.time(), "app_name": str(app_name), "app_icon": str(app_icon),
                "summary": str(summary), "body": str(body), "actions": [str(a) for a in actions],
                "hints": {str(k): str(v) for k, v in hints.items()}}
        with open(self.log, "a", encoding="utf-8") as f:
            f.write(json.dumps(line) + "\n")
        if self.click:
            nid = self.next_id
            GLib.timeout_add(300, lambda: self.ActionInvoked(nid, "default") and False)
        return self.next_id

    @dbus.service.method(IFACE, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(IFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("recorder", "empire tests", "1", "1.2")

    @dbus.service.method(IFACE, in_signature="u")
    def CloseNotification(self, nid):
        pass

    @dbus.service.signal(IFACE, signature="us")
    def ActionInvoked(self, nid, action):
        pass


def main():
    log = sys.argv[1]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(IFACE, bus, do_not_queue=True)
    Recorder(bus, log, "--click" in sys.argv[2:])
    with open(log + ".ready", "w") as f:
        f.write(name.get_name() + "\n")
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
