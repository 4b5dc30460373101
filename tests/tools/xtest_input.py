#!/usr/bin/env python3
"""Sends real input to the X display through the XTest extension, as a user's
mouse and keyboard would, then writes DONE_FILE.

    xtest_input.py DONE_FILE STEP...

Steps:
    move:X,Y      moves the pointer to screen point X,Y
    click:X,Y     moves there and clicks the left button
    double:X,Y    moves there and double-clicks the left button
    press:X,Y     moves there and holds the left button down
    release:X,Y   moves there and lets the left button go
    key:NAME      presses and releases a key named by its X keysym (Down,
                  Return, Escape, Tab, BackSpace, space, t, ...); shift+NAME
                  holds Shift meanwhile

The Wine tests start this program (Wine runs Linux programs too) and wait for
DONE_FILE: a Linux child gives them no process handle to wait on. Wine's
virtual desktop sits at the screen's origin, so a window's screen
coordinates are X coordinates.
"""
import ctypes
import ctypes.util
import os
import sys


def load(name, soname):
    path = ctypes.util.find_library(name) or soname
    return ctypes.CDLL(path)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    done_file, steps = argv[1], argv[2:]

    x11 = load("X11", "libX11.so.6")
    xtst = load("Xtst", "libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.stderr.write("xtest_input: cannot open display %s\n" % os.environ.get("DISPLAY", ""))
        return 1

    def keycode(name):
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if not code:
            raise ValueError("no key for keysym %r" % name)
        return code

    def button(down):
        xtst.XTestFakeButtonEvent(display, 1, 1 if down else 0, 0)
        x11.XSync(display, 0)

    def move(where):
        x, y = (int(v) for v in where.split(","))
        xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
        x11.XSync(display, 0)

    try:
        for step in steps:
            kind, _, arg = step.partition(":")
            if kind == "move":
                move(arg)
            elif kind in ("click", "double"):
                move(arg)
                for _ in range(2 if kind == "double" else 1):
                    button(True)
                    button(False)
            elif kind in ("press", "release"):
                move(arg)
                button(kind == "press")
            elif kind == "key":
                names = arg.split("+")
                held = [keycode({"shift": "Shift_L", "ctrl": "Control_L"}.get(n, n)) for n in names[:-1]]
                code = keycode(names[-1])
                for h in held:
                    xtst.XTestFakeKeyEvent(display, h, 1, 0)
                xtst.XTestFakeKeyEvent(display, code, 1, 0)
                xtst.XTestFakeKeyEvent(display, code, 0, 0)
                for h in reversed(held):
                    xtst.XTestFakeKeyEvent(display, h, 0, 0)
                x11.XSync(display, 0)
            else:
                raise ValueError("unknown step %r" % step)
    except ValueError as error:
        sys.stderr.write("xtest_input: %s\n" % error)
        x11.XCloseDisplay(display)
        return 2
    x11.XCloseDisplay(display)

    # Written whole under another name, then renamed: the test sees the file
    # only once every step was sent.
    with open(done_file + ".part", "w") as done:
        done.write("sent\n")
    os.replace(done_file + ".part", done_file)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
