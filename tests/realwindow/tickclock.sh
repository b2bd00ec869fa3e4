#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# tickclock in a real window: the label keeps its text while the clock runs, "Aktuelle Uhrzeit?" shows the time
# moved on, "Setzen" shows the time typed (out-of-range fields as 0), and a rejected second changes nothing.
source "$(dirname "$0")/lib.sh"

# The time's label grows from (152, 24) with its text; this box holds it and nothing else.
shown() { rw_region "$RW_WIN" 140 10 270 80; }
shown_is() { rw_region_is "$RW_WIN" 140 10 270 80 "$1"; }
shown_differs() { [ "$(shown)" != "$1" ]; }
expect_shown() { rw_wait "$RW_PATIENCE" shown_is "$1" || rw_fail "$2"; }
LAYOUT=tickclock/UEinfUhr.ui
aktuelle_uhrzeit() { rw_press "$RW_WIN" $LAYOUT BZeit; }
setzen() {
    rw_edit "$RW_WIN" $LAYOUT EHour "$1"
    rw_edit "$RW_WIN" $LAYOUT EMin "$2"
    rw_edit "$RW_WIN" $LAYOUT ESec "$3"
    rw_press "$RW_WIN" $LAYOUT BSetzen
}

rw_start_xvfb
rw_start tickclock "Uhr mit Timer"

rw_step "window"
rw_check_window "$RW_WIN" "Uhr mit Timer" 414 150
start=$(shown)

rw_step "the label waits for Aktuelle Uhrzeit? while the clock runs"
if rw_wait 2 shown_differs "$start"; then rw_fail "the label changed by itself"; fi
aktuelle_uhrzeit
rw_wait "$RW_PATIENCE" shown_differs "$start" || rw_fail "two seconds on, Aktuelle Uhrzeit? still shows the start"

rw_step "Setzen shows the time typed"
setzen 7 5 9
rw_wait "$RW_PATIENCE" shown_differs "$start" || rw_fail "Setzen with 7, 5, 9 shows the start"
seven=$(shown)
setzen 0 0 0
expect_shown "$start" "Setzen with 0, 0, 0 does not show 00:00:00"
setzen 24 60 60
expect_shown "$start" "Setzen with 24, 60, 60 does not show 00:00:00"
setzen -1 -1 -1
expect_shown "$start" "Setzen with -1, -1, -1 does not show 00:00:00"
# shellcheck disable=SC2016 # a hexadecimal entry, not a shell variable
setzen 07 +5 '$9'
expect_shown "$seven" "Setzen with 07, +5, \$9 does not show what 7, 5, 9 showed"

rw_step "a rejected second changes nothing"
setzen 12 30 abc
rw_error_box tickclock
rw_close_error_box tickclock
expect_shown "$seven" "after the rejected second the label changed"
rw_close_program
echo "tickclock: all checks passed"
