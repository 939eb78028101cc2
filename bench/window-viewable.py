#!/usr/bin/python3
"""Starts a program and prints the milliseconds from its exec to its first
window being mapped on the screen by the window manager (the frame the
manager puts around it), then ends the program.

    window-viewable.py PROGRAM [ARG...]
"""
import os
import subprocess
import sys
import time

from Xlib import X, display

screen = display.Display()
root = screen.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
screen.sync()

start = time.perf_counter()
program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    while True:
        event = screen.next_event()
        if event.type == X.MapNotify and event.window.get_attributes().map_state == X.IsViewable:
            print(f"{(time.perf_counter() - start) * 1000:.1f}")
            break
finally:
    program.terminate()
    program.wait()
