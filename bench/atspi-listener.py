#!/usr/bin/python3
# Listens on the AT-SPI bus for the events a screen reader such as Orca
# listens for, so that Qt's accessibility bridge sends them, and counts them.
# When the span table appears it reads every object in it, then creates the
# file named by ZORVIK_READER_DONE. Runs until killed; prints the counts on
# SIGTERM.
import os
import signal
import sys
import time

import pyatspi

count = 0
walked = 0


def walk(node, depth=0):
    """Reads every object below a window, as a reader reviewing it does."""
    global walked
    walked += 1
    try:
        node.name, node.getRole()
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception:
        pass


def on_event(event):
    global count
    count += 1
    if event.type.startswith("window:activate") and event.source.name == "输入参数":
        before, start = walked, time.monotonic()
        walk(event.source)
        seconds = time.monotonic() - start
        print(f"read the span table: {walked - before} objects in {seconds:.1f} s", flush=True)
        done = os.environ.get("ZORVIK_READER_DONE")
        if done:
            open(done, "w").close()


def stop(*_):
    print(f"events heard: {count}, objects read: {walked}", flush=True)
    pyatspi.Registry.stop()
    sys.exit(0)


signal.signal(signal.SIGTERM, stop)
pyatspi.Registry.registerEventListener(
    on_event,
    "object:children-changed",
    "object:state-changed",
    "object:property-change",
    "object:text-changed",
    "object:active-descendant-changed",
    "object:selection-changed",
    "focus:",
    "window:activate",
)
print("listening", flush=True)
pyatspi.Registry.start()
