#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
"""Prints what a screen reader gets from a running program over AT-SPI, one accessible object a line:
ROLE, NAME, DESCRIPTION, TEXT, VALUE and STATES, separated by tabs, in the order of the tree (all of the
program's windows), or finds objects by what they are and acts on one as an assistive tool does, on any platform:
    a11y.py APPLICATION-NAME                   prints the tree
    a11y.py APPLICATION-NAME list ROLE         prints NAME and DESCRIPTION of each object of that role
    a11y.py APPLICATION-NAME press ROLE NAME   does the first action (press, toggle) of the object
    a11y.py APPLICATION-NAME set ROLE NAME TEXT  replaces the text of the editable object
A ROLE is a member of AT-SPI's role enumeration, in words ("push button", "check box"), and is matched by its
value: releases rename what they print for a role (AT-SPI 2.56 prints "button" for a push button, and renamed
the member, keeping the old name beside the new one). Exits 1 if no such application or object is on the bus."""
import sys

import pyatspi
from gi.repository import Atspi


def clean(value):
    # One object a line: tabs and line breaks inside a field would split it.
    return str(value).replace("\t", "\\t").replace("\n", "\\n")


def field(read):
    try:
        return read()
    except Exception:  # the object does not have that interface
        return ""


def role_value(words):
    return int(getattr(Atspi.Role, words.upper().replace(" ", "_")))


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


def of_role(accessible, value, depth=0):
    if accessible is None or depth > 40:
        return
    if int(accessible.getRole()) == value:
        yield accessible
    for i in range(accessible.childCount):
        yield from of_role(accessible.getChildAtIndex(i), value, depth + 1)


def act(app, verb, role, name=None, *text):
    found = of_role(app, role_value(role))
    if verb == "list":
        for accessible in found:
            print("\t".join(clean(f) for f in (accessible.name or "", accessible.description or "")))
        return 0
    target = next((accessible for accessible in found if accessible.name == name), None)
    if target is None:
        return 1
    if verb == "press":
        return 0 if target.queryAction().doAction(0) else 1
    if verb == "set":
        return 0 if target.queryEditableText().setTextContents(text[0]) else 1
    return 2


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == sys.argv[1]:
            if len(sys.argv) > 2:
                return act(app, *sys.argv[2:])
            show(app)
            return 0
    return 1


sys.exit(main())
