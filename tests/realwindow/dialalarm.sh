#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# dialalarm in a real window: the bells of the first minute, the alarm minute of the alarm time 0:00 it starts
# with, counted on the X server, which go on behind the open dialog and behind the error box and stop when the
# check box is cleared; the alarm hand and the clock's hands after times set through the two dialogs, and a
# rejected minute that changes nothing. The bells' listener takes the bell over as a desktop does (xbell.sh
# hears the alarm where none does).
source "$(dirname "$0")/lib.sh"

BLACK=000000 LIME=00FF00
# The face: 240 pixels square at (0, 66) of the client area, so its centre is at (120, 186). The seconds and
# minutes hands reach 97 pixels, the alarm hand 86, the hours hand 76.
hand() { rw_polar 120 186 "$1" "$2"; }
# minutes_at DEGREES: the minutes hand is black where it reaches beyond the alarm hand.
minutes_at() { rw_pixels_are "$RW_WIN" $BLACK "$(hand "$1" 92)"; }
LAYOUT=dialalarm/UAnalogWecker.ui
uhrzeit() { rw_press "$RW_WIN" $LAYOUT BBZeit; }
weckzeit() { rw_press "$RW_WIN" $LAYOUT BBWeckzeit; }
# Near the right end of the check box's rectangle, well right of its text, at (215, 48): the whole rectangle
# answers.
wecker_an() {
    local x y width height
    read -r x y width height <<<"$(rw_ui_rect $LAYOUT CBAnAus)"
    rw_click "$RW_WIN" "$((x + width - 10))" "$((y + height / 2))"
}

rw_start_xvfb
rw_start_bells desktop
rw_start dialalarm "Analogwecker"

rw_step "window"
rw_check_window "$RW_WIN" "Analogwecker" 241 314
rw_expect_pixels "$RW_WIN" "$BLACK $BLACK" "$(hand 0 92)" "$(hand 0 50)"

rw_step "with the check box ticked in the first minute, it rings"
[ "$(rw_bells)" -eq 0 ] || rw_fail "$(rw_bells) bells before the alarm was switched on"
wecker_an
rw_expect_ringing "in the first minute"

rw_step "it rings on behind the open dialog"
uhrzeit
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
rw_expect_ringing "behind the dialog"
rw_press_dialog "$dialog" BAbbruch
rw_gone "Uhrzeit stellen" || rw_fail "Abbruch did not close the dialog"

rw_step "it rings on behind the error box"
weckzeit
dialog=$(rw_window "Weckzeit stellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" 7 "3 "
rw_press_dialog "$dialog" BOk
rw_error_box dialalarm
rw_expect_ringing "behind the error box"
rw_close_error_box dialalarm

rw_step "with the check box cleared the bells stop"
# Still the first minute, or the bells would stop by themselves.
minutes_at 0 || rw_fail "the first minute ran out before the check box was cleared"
wecker_an
rw_expect_silence 3

rw_step "the alarm hand moves to an alarm time set through the dialog"
weckzeit
rw_dialog "Weckzeit stellen" 7 30 Ok
# 7:30 puts it 225 degrees on; it is drawn anew at the next tick, beyond the hours hand's reach.
rw_expect_pixels "$RW_WIN" "$LIME" "$(hand 225 82)"

rw_step "the clock's hands after setting 7:29"
uhrzeit
rw_dialog "Uhrzeit stellen" 7 29 Ok
rw_wait "$RW_PATIENCE" minutes_at 174 || rw_fail "the minutes hand does not point to 29 minutes"
rw_expect_pixels "$RW_WIN" "$BLACK" "$(hand 224.5 60)"

rw_step "a rejected minute: error box, nothing set"
uhrzeit
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" 9 z
rw_press_dialog "$dialog" BOk
rw_error_box dialalarm
rw_close_error_box dialalarm
minutes_at 174 || rw_fail "after the rejected minute the minutes hand left 29 minutes"
rw_expect_bells_name_window
rw_close_program
echo "dialalarm: all checks passed"
