# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the Wayland tests, on top of the real-window tests' library (whose Xvfb, accessibility bus, sound
# server, waits and failures they use): a private weston on its headless backend, a program on Qt's Wayland
# platform driven over AT-SPI, and the compositor's screenshots.
# Sourced by each script, which is run as
#   SCRIPT BIN_DIR XPROBE ...
# and sets WL_PROGRAM to the program it starts on Wayland.
# shellcheck source=../realwindow/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/lib.sh"

# The desktop's colour, which nothing in a window shows: whatever differs from it is the window.
WL_BACKGROUND=102030

# wl_start_weston: a private compositor (see weston_start) whose desktop is drawn.
wl_start_weston() {
    local failed=0
    weston_start "$RW_TMP/runtime" $WL_BACKGROUND 2>"$RW_TMP/weston.err" || failed=1
    RW_PIDS+=("$WESTON_PID")
    ((failed == 0)) || rw_fail "$(cat "$RW_TMP/weston.err")"
    rw_wait "$RW_PATIENCE" wl_desktop_drawn || rw_fail "weston did not show its desktop"
}
wl_desktop_drawn() { wl_screenshot "$RW_TMP/desktop.png" && [ "$(wl_window_box "$RW_TMP/desktop.png")" = none ]; }

# wl_screenshot FILE: the compositor's whole output.
wl_screenshot() {
    local dir=$RW_TMP/shot
    rm -rf "$dir"
    mkdir "$dir"
    (cd "$dir" && timeout 20 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$dir"/*.png "$1"
}

# wl_window_box SHOT: "WIDTH HEIGHT X Y" of what differs from the desktop, or "none".
wl_window_box() {
    local box
    box=$(convert "$1" -bordercolor "#$WL_BACKGROUND" -border 1 -format '%@' info: 2>/dev/null) || box=""
    if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0)); then
        echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1))"
    else
        echo none
    fi
}

# wl_start: starts WL_PROGRAM as on a desktop with only a Wayland session (no DISPLAY, no platform chosen),
# and waits for its window on the compositor's output and its application on the accessibility bus.
wl_start() {
    env -u DISPLAY -u QT_QPA_PLATFORM "$RW_BIN/$WL_PROGRAM" >"$RW_TMP/wl.out" 2>"$RW_TMP/wl.err" &
    RW_PIDS+=($!)
    rw_wait "$RW_PATIENCE" wl_window_shown || rw_fail "no window on Wayland; standard error: $(cat "$RW_TMP/wl.err")"
    rw_wait "$RW_PATIENCE" rw_a11y_has "$WL_PROGRAM" application "$WL_PROGRAM" ||
        rw_fail "$WL_PROGRAM is not on the accessibility bus"
}
wl_window_shown() { wl_screenshot "$RW_TMP/start.png" && [ "$(wl_window_box "$RW_TMP/start.png")" != none ]; }

# wl_printed: what the program on Wayland has printed, on standard output and standard error, but two notes of
# Qt's accessibility bridge that answer questions the program cannot prevent:
# - that an assistive client asked for an object already gone (Qt 6.4 to 6.11): the tests look for a dialog
#   while it closes, as a screen reader may;
# - that it offers no bus address of the application's own (Qt 6.4 to 6.11, which leave that question
#   unanswered): AT-SPI 2.62's client (Debian testing) asks every application it meets for one.
wl_printed() {
    cat "$RW_TMP/wl.out" "$RW_TMP/wl.err" |
        grep -v -e '^qt\.accessibility\.atspi: Could not find accessible on path: ' \
            -e '^qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"$' ||
        true
}

wl_has_printed() { [ -n "$(wl_printed)" ]; }

# wl_quiet: the program on Wayland has printed nothing (see wl_printed).
wl_quiet() {
    local said
    said=$(wl_printed)
    [ -z "$said" ] || rw_fail "on Wayland the program printed: $said"
}

# wl_do ACTION ROLE NAME [TEXT]: acts on the program's object over AT-SPI, as an assistive tool does (see
# a11y.py); waits up to RW_PATIENCE seconds for the object, since a dialog takes a moment to appear.
wl_do() { rw_wait "$RW_PATIENCE" /usr/bin/python3 "$RW_SOURCE/tests/realwindow/a11y.py" "$WL_PROGRAM" "$@" || rw_fail "could not $1 the $2 \"$3\""; }

# wl_dialog TITLE HOUR MINUTE: answers the open time-entry dialog and presses Ok.
wl_dialog() {
    rw_wait "$RW_PATIENCE" rw_a11y_has "$WL_PROGRAM" dialog "$1" || rw_fail "no dialog \"$1\" appeared"
    wl_do set text Stunde "$2"
    wl_do set text Minute "$3"
    wl_do press "push button" Ok
    rw_wait "$RW_PATIENCE" wl_dialog_gone "$1" || rw_fail "the dialog \"$1\" stayed open after Ok"
}
wl_dialog_gone() { ! rw_a11y_has "$WL_PROGRAM" dialog "$1"; }
