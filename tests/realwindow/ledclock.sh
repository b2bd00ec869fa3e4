#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# ledclock in a real window: the display before and after "Uhr starten", a time set through the dialog, the
# clock running on behind the open dialog and behind the error box, and a rejected hour that changes nothing.
source "$(dirname "$0")/lib.sh"

LAYOUT=ledclock/UDigitalUhr.ui
led() { rw_led "$RW_WIN" $LAYOUT; }
led_is() { [ "$(led)" = "$1" ]; }
# first_seconds: the display counts from 00:00:00, at least one second on and no more than have passed since
# Uhr starten was pressed.
first_seconds() {
    [[ $(led) =~ ^0000([0-5][0-9])$ ]] &&
        ((10#${BASH_REMATCH[1]} >= 1 && 10#${BASH_REMATCH[1]} <= ($(rw_now_ms) - STARTED_MS) / 1000 + 1))
}
led_time_is() { [[ $(led) =~ ^$1[0-5][0-9]$ ]]; }
# still_730: the time set stands, running on: 07:30, or 07:31 once a loaded machine has taken its minute.
still_730() { led_time_is 0730 || led_time_is 0731; }
# seconds_move_from SS: the seconds on the display are no longer SS.
seconds_move_from() { [[ $(led) =~ ^[0-9]{4}[0-5][0-9]$ ]] && [ "$(led | cut -c5-6)" != "$1" ]; }

rw_start_xvfb
rw_start_a11y
rw_start ledclock "Digitaluhr"

rw_step "window"
rw_check_window "$RW_WIN" "Digitaluhr" 372 94

rw_step "display before and after Uhr starten"
led_is 000000 || rw_fail "before the start the display shows $(led)"
STARTED_MS=$(rw_now_ms)
rw_press "$RW_WIN" $LAYOUT BStart
# The first tick comes a second after the start; a loaded machine may read the display later.
rw_wait "$RW_PATIENCE" first_seconds || rw_fail "after the start the display shows $(led)"

rw_step "time set through the dialog"
rw_press "$RW_WIN" $LAYOUT BSetzen
rw_dialog "Zeit einstellen" 7 30 Ok
rw_wait "$RW_PATIENCE" led_time_is 0730 || rw_fail "after setting 7:30 the display shows $(led)"

rw_step "a screen reader gets the time the display shows"
heard_as_shown() {
    local before
    before=$(led)
    rw_led_heard ledclock "$before" "$(led)"
}
rw_wait "$RW_PATIENCE" heard_as_shown || rw_fail "the display shows $(led), a reader gets: $(rw_a11y_names ledclock label)"

rw_step "the clock runs behind the open dialog, and Abbruch changes nothing"
rw_press "$RW_WIN" $LAYOUT BSetzen
dialog=$(rw_window "Zeit einstellen") || rw_fail "no dialog"
xdotool windowmove --sync "$dialog" 600 500
seconds=$(led | cut -c5-6)
rw_wait 10 seconds_move_from "$seconds" || rw_fail "behind the dialog the display stays at $(led)"
rw_fill_dialog "$dialog" 11 11
rw_press_dialog "$dialog" BAbbruch
rw_gone "Zeit einstellen" || rw_fail "Abbruch did not close the dialog"
still_730 || rw_fail "after Abbruch the display shows $(led)"

rw_step "a rejected hour: error box, the clock runs on behind it, nothing set"
rw_press "$RW_WIN" $LAYOUT BSetzen
dialog=$(rw_window "Zeit einstellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" 1x 15
rw_press_dialog "$dialog" BOk
rw_error_box ledclock
seconds=$(led | cut -c5-6)
rw_wait 10 seconds_move_from "$seconds" || rw_fail "behind the error box the display stays at $(led)"
rw_close_error_box ledclock
still_730 || rw_fail "after the rejected hour the display shows $(led)"
rw_close_program
echo "ledclock: all checks passed"
