#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# ledalarm in a real window: the bells of the first minute, the alarm minute of the alarm time 0:00 it starts
# with, counted on the X server, which go on behind the open dialog, behind the error boxes and while "Weckzeit
# anzeigen" is held; the lamp; rejected entries; the time and the alarm time set through the dialogs, and the
# held alarm display. The bells' listener takes the bell over as a desktop does (xbell.sh hears the alarm where
# none does).
source "$(dirname "$0")/lib.sh"

LAYOUT=ledalarm/UWecker.ui
led() { rw_led "$RW_WIN" $LAYOUT; }
led_is() { [ "$(led)" = "$1" ]; }
# The middle of the lamp.
LAMP=$(rw_ui_centre $LAYOUT SAlarm | tr ' ' ,)
lamp_is() { rw_pixels_are "$RW_WIN" "$1" "$LAMP"; }
read -r WECKZEIT_X WECKZEIT_Y <<<"$(rw_ui_centre $LAYOUT BWeckzeit)"
RED=FF0000 MAROON=800000

rw_start_xvfb
rw_start_bells desktop
rw_start_a11y
rw_start ledalarm "Wecker"

rw_step "window"
rw_check_window "$RW_WIN" "Wecker" 241 169
led_is 0000 || rw_fail "at start the display shows $(led)"
lamp_is $MAROON || rw_fail "at start the lamp is $(rw_pixels "$RW_WIN" "$LAMP")"

rw_step "switched on in the first minute, it rings; the lamp turns red, and a reader hears it"
rw_a11y_has ledalarm image Alarm aus || rw_fail "the lamp reads: $(rw_a11y ledalarm | grep -F Alarm)"
[ "$(rw_bells)" -eq 0 ] || rw_fail "$(rw_bells) bells before the alarm was switched on"
rw_press "$RW_WIN" $LAYOUT BAnAus
rw_wait "$RW_PATIENCE" lamp_is $RED || rw_fail "after switching on the lamp is $(rw_pixels "$RW_WIN" "$LAMP")"
rw_wait "$RW_PATIENCE" rw_a11y_has ledalarm image Alarm an || rw_fail "switched on, the lamp reads: $(rw_a11y ledalarm | grep -F Alarm)"
rw_expect_ringing "in the first minute"

rw_step "it rings on behind the open dialog"
rw_press "$RW_WIN" $LAYOUT BSetzen
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
rw_expect_ringing "behind the dialog"
rw_press_dialog "$dialog" BAbbruch
rw_gone "Uhrzeit stellen" || rw_fail "Abbruch did not close the dialog"

rw_step "a rejected hour: error box, nothing set"
rw_press "$RW_WIN" $LAYOUT BSetzen
dialog=$(rw_window "Uhrzeit stellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" ab 10
rw_press_dialog "$dialog" BOk
rw_error_box ledalarm
rw_close_error_box ledalarm
led_is 0000 || rw_fail "after the rejected hour the display shows $(led)"

rw_step "it rings on behind the error box"
rw_press "$RW_WIN" $LAYOUT BWeckerStellen
dialog=$(rw_window "Weckzeit stellen") || rw_fail "no dialog"
rw_fill_dialog "$dialog" 7 3o
rw_press_dialog "$dialog" BOk
rw_error_box ledalarm
rw_expect_ringing "behind the error box"
rw_close_error_box ledalarm

rw_step "it rings on while Weckzeit anzeigen is held"
xdotool mousemove --window "$RW_WIN" "$WECKZEIT_X" "$WECKZEIT_Y" mousedown 1
rw_expect_ringing "during the hold"
xdotool mouseup 1

rw_step "switched off, the lamp turns maroon and the bells stop"
# Still the first minute, or the bells would stop by themselves.
led_is 0000 || rw_fail "the first minute ran out before the alarm was switched off: the display shows $(led)"
rw_press "$RW_WIN" $LAYOUT BAnAus
rw_wait "$RW_PATIENCE" lamp_is $MAROON || rw_fail "after switching off the lamp is $(rw_pixels "$RW_WIN" "$LAMP")"
rw_wait "$RW_PATIENCE" rw_a11y_has ledalarm image Alarm aus || rw_fail "switched off, the lamp reads: $(rw_a11y ledalarm | grep -F Alarm)"
rw_expect_silence 3

rw_step "alarm time and time set through the dialogs"
rw_press "$RW_WIN" $LAYOUT BWeckerStellen
rw_dialog "Weckzeit stellen" 7 30 Ok
rw_press "$RW_WIN" $LAYOUT BSetzen
rw_dialog "Uhrzeit stellen" 7 29 Ok
rw_wait "$RW_PATIENCE" led_is 0729 || rw_fail "after setting 7:29 the display shows $(led)"
rw_wait "$RW_PATIENCE" rw_led_heard ledalarm 0729 || rw_fail "a reader gets $(rw_a11y_names ledalarm label) for 07:29"

rw_step "Weckzeit anzeigen shows the alarm time while held"
xdotool mousemove --window "$RW_WIN" "$WECKZEIT_X" "$WECKZEIT_Y" mousedown 1
rw_wait "$RW_PATIENCE" led_is 0730 || rw_fail "while held the display shows $(led)"
rw_wait "$RW_PATIENCE" rw_led_heard ledalarm 0730 || rw_fail "while held a reader gets $(rw_a11y_names ledalarm label)"
xdotool mouseup 1
rw_wait "$RW_PATIENCE" led_is 0729 || rw_fail "after release the display shows $(led)"
rw_expect_bells_name_window
rw_close_program
echo "ledalarm: all checks passed"
