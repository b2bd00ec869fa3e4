#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
"""Prints what a screen reader gets from a running program over AT-SPI, one accessible object a line:
ROLE, NAME, DESCRIPTION, TEXT, VALUE and STATES, separated by tabs, in the order of the tree (all of the
program's windows). Usage: a11y.py APPLICATION-NAME. Exits 1 if no such application is on the bus."""
import sys

import pyatspi


def clean(value):
    # One object a line: tabs and line breaks inside a field would split it.
    return str(value).replace("\t", "\\t").replace("\n", "\\n")


def field(read):
    try:
        return read()
    except Exception:  # the object does not have that interface
        return ""


def show(accessible, depth=0):
    if accessible is None or depth > 40:
        return
    states = accessible.getState()
    fields = [
        accessible.getRoleName(),
        accessible.name or "",
        accessible.description or "",
        field(lambda: accessible.queryText().getText(0, -1)),
        field(lambda: accessible.queryValue().currentValue),
        ",".join(sorted(pyatspi.stateToString(s) for s in states.getStates())),
    ]
    print("\t".join(clean(f) for f in fields))
    for i in range(accessible.childCount):
        show(accessible.getChildAtIndex(i), depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == sys.argv[1]:
            show(app)
            return 0
    return 1


sys.exit(main())
