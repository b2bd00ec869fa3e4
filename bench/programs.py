# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# The programs of programs.txt as bench/ needs them: the clocks that tick, each with its kind, the control that
# sets its time and the part of its window that a tick may repaint (the table's clock column), and the places of
# the controls that bench/run presses, where the windows' layouts (.ui files) put them. Imported by table.py;
# for bench/run:
#   programs.py clocks [SOURCE]     one line a clock, separated by tabs: the name, the window's title, and the
#                                   client points ("X Y", the middle) of the button that starts the clock, of the
#                                   one that sets the time and of the window's own hour edit, "-" where there is
#                                   none; read from the layouts below SOURCE (default: this tree)
#   programs.py dialog              the client points of the time-entry dialog's hour edit and of its OK button,
#                                   separated by a tab
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from typing import NamedTuple

TREE = Path(__file__).resolve().parent.parent
# A window with this button starts its clock by it; one with an hour edit of its own takes the time from its
# edits, where the others open the time-entry dialog with the button that sets the time.
START_BUTTON = "BStart"
HOUR_EDIT = "EHour"
DIALOG = "timedialog/UDialog.ui"
DIALOG_OK = "BOk"


class Clock(NamedTuple):
    name: str
    title: str
    layout: str  # the window's layout, in the tree
    kind: str  # analog or digital: which xclock and which floor of Qt's the clock is held against
    setter: str  # the control that sets the time
    repaint: str  # what a tick may repaint: a control of the layout, x,y,width,height, or "-" for nothing


def rows():
    """The table's rows, as lists of their columns."""
    lines = (TREE / "programs.txt").read_text(encoding="utf-8").splitlines()
    return [line.split("\t") for line in lines if line and not line.startswith("#")]


def names():
    return [row[0] for row in rows()]


def clocks():
    """The programs with a clock that ticks once a second, in the table's order."""
    found = []
    for name, title, header, _, _, clock, _ in rows():
        if clock != "-":
            kind, setter, repaint = clock.split()
            found.append(Clock(name, title, str(Path(header).with_suffix(".ui")), kind, setter, repaint))
    return found


def control(layout, name, source=TREE):
    """The control's rectangle (x, y, width, height) in client coordinates of its window, or None where the
    layout has no such control: each control's place is given in its parent's."""

    def find(parent, left, top):
        for widget in parent.findall("widget"):
            x, y, width, height = (int(widget.find(f"property[@name='geometry']/rect/{key}").text)
                                   for key in ("x", "y", "width", "height"))
            if widget.get("name") == name:
                return left + x, top + y, width, height
            inside = find(widget, left + x, top + y)
            if inside:
                return inside
        return None

    window = ElementTree.parse(source / layout).getroot().find("widget")
    return find(window, 0, 0)


def centre(layout, name, source=TREE, needed=True):
    """The middle of the control as "X Y"; "-" where the layout has no such control and it is not needed."""
    rect = control(layout, name, source)
    if rect is None and needed:
        sys.exit(f"{layout} has no control {name}")
    return f"{rect[0] + rect[2] // 2} {rect[1] + rect[3] // 2}" if rect else "-"


def repaint_area(clock):
    """The part of the window that a tick may repaint, as (x, y, width, height), or None for nothing."""
    if clock.repaint == "-":
        return None
    if clock.repaint[0].isdigit():
        return tuple(int(value) for value in clock.repaint.split(","))
    area = control(clock.layout, clock.repaint)
    if area is None:
        sys.exit(f"{clock.layout} has no control {clock.repaint}")
    return area


def main(arguments):
    if arguments[:1] == ["clocks"] and len(arguments) <= 2:
        source = Path(arguments[1]) if len(arguments) == 2 else TREE
        for clock in clocks():
            start = centre(clock.layout, START_BUTTON, source, needed=False)
            setter = centre(clock.layout, clock.setter, source)
            hour = centre(clock.layout, HOUR_EDIT, source, needed=False)
            print("\t".join([clock.name, clock.title, start, setter, hour]))
    elif arguments == ["dialog"]:
        print(centre(DIALOG, HOUR_EDIT) + "\t" + centre(DIALOG, DIALOG_OK))
    else:
        sys.exit("usage: programs.py clocks [SOURCE] | programs.py dialog")


if __name__ == "__main__":
    main(sys.argv[1:])
