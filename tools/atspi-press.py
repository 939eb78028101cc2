#!/usr/bin/python3
# Presses the push button of the given name in Zorvik through the AT-SPI bus,
# as an assistive technology does: atspi-press.py NAME
import sys
import time

import pyatspi


def find(node, name):
    if node.name == name and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and (
        node.getState().contains(pyatspi.STATE_SHOWING)
    ):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), name)
        if found:
            return found
    return None


for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        button = find(app, sys.argv[1]) if app and app.name == "zorvik" else None
        if button:
            try:
                button.queryAction().doAction(0)
            except Exception:
                pass  # the answer to a click that opened a modal window
            sys.exit(0)
    time.sleep(0.2)
sys.exit(f"no {sys.argv[1]} button")
