#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# dialclock in a real window: the hands at start and after a time set through the dialog, the face moving on
# behind the open dialog and behind the error box, and a rejected hour that changes nothing.
source "$(dirname "$0")/lib.sh"

BLACK=000000 RED=FF0000
# The face: 260 pixels square at (5, 65) of the client area, so its centre is at (135, 195). The seconds and
# minutes hands reach 105 pixels, the hours hand 82.
hand() { rw_polar 135 195 "$1" "$2"; }
face() { rw_region "$RW_WIN" 5 65 260 260; }
face_moves_from() { [ "$(face)" != "$1" ]; }
# expect_hands MINUTE_DEGREES HOUR_DEGREES: black at both hands' directions, on the minutes hand beyond the
# reach of the hours hand.
# seconds_moved_on: the seconds hand, red, points a whole number of seconds on from 12, at least one and no more
# than have passed since the program was started (a loaded machine may look late).
seconds_moved_on() {
    local passed k points=()
    passed=$((($(rw_now_ms) - STARTED_MS) / 1000 + 1))
    for ((k = 1; k <= passed && k < 60; k++)); do points+=("$(hand $((6 * k)) 95)"); done
    [[ $(rw_pixels "$RW_WIN" "${points[@]}") == *$RED* ]]
}
expect_hands() {
    rw_expect_pixels "$RW_WIN" "$BLACK $BLACK" "$(hand "$1" 95)" "$(hand "$2" 60)"
}

rw_start_xvfb
rw_start_a11y
STARTED_MS=$(rw_now_ms)
rw_start dialclock "Analoguhr"

rw_step "window"
rw_check_window "$RW_WIN" "Analoguhr" 273 337

rw_step "at start every hand points up; then the seconds hand moves on in steps of 6 degrees"
expect_hands 0 0
rw_wait "$RW_PATIENCE" seconds_moved_on || rw_fail "the seconds hand does not move on"

rw_step "hands after setting 7:30 through the dialog"
rw_press "$RW_WIN" dialclock/UAnalogUhr.ui BZeit
rw_dialog "Uhrzeit stellen" 7 30 Ok
# Half past: the minutes hand points down and the hours hand halfway from 7 to 8, 225 degrees on.
expect_hands 180 225
[ "$(rw_pixels "$RW_WIN" "$(hand 0 50)")" != $BLACK ] || rw_fail "a black hand still points up"

rw_step "a screen reader gets the time the hands show"
rw_wait "$RW_PATIENCE" rw_a11y_names_match dialclock image '^7 Uhr 30 und [0-9]+ Sekunden?$' ||
    rw_fail "the hands show 7:30, a reader gets: $(rw_a11y_names dialclock image)"

rw_step "the face moves on behind the open dialog, and Abbruch changes nothing"
rw_press "$RW_WIN" dialclock/UAnalogUhr.ui BZeit
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
xdotool windowmove --sync "$dialog" 600 500
before=$(face)
rw_wait 10 face_moves_from "$before" || rw_fail "behind the dialog the face stands still"
rw_fill_dialog "$dialog" 3 15
rw_press_dialog "$dialog" BAbbruch
rw_gone "Uhrzeit stellen" || rw_fail "Abbruch did not close the dialog"
expect_hands 180 225

rw_step "a rejected hour: error box, the face moves on behind it, nothing set"
rw_press "$RW_WIN" dialclock/UAnalogUhr.ui BZeit
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" 3h 15
rw_press_dialog "$dialog" BOk
rw_error_box dialclock
before=$(face)
rw_wait 10 face_moves_from "$before" || rw_fail "behind the error box the face stands still"
rw_close_error_box dialclock
expect_hands 180 225
rw_close_program
echo "dialclock: all checks passed"
