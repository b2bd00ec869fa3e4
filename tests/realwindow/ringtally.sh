#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# ringtally in a real window: "Zählen" and "Setzen" bring the label to the same pictures of the same counts,
# 23 wraps to 0, and a rejected number leaves the count where it was.
source "$(dirname "$0")/lib.sh"

# The count's label grows from (208, 16) with its text; this box holds it and nothing else.
count() { rw_region "$RW_WIN" 200 10 90 60; }
count_is() { rw_region_is "$RW_WIN" 200 10 90 60 "$1"; }
count_differs() { [ "$(count)" != "$1" ]; }
count_shows() { rw_wait "$RW_PATIENCE" count_is "$1" || rw_fail "$2"; }
LAYOUT=ringtally/UModCounter.ui
zaehlen() { rw_press "$RW_WIN" $LAYOUT BZaehlen; }
setzen() {
    rw_edit "$RW_WIN" $LAYOUT ESetzen "$1"
    rw_press "$RW_WIN" $LAYOUT BSetzen
}

rw_start_xvfb
rw_start_a11y
rw_start ringtally "Modulo24-Zähler"

rw_step "window"
rw_check_window "$RW_WIN" "Modulo24-Zähler" 293 116
zero=$(count)

rw_step "counting and setting show the same counts"
zaehlen
rw_wait "$RW_PATIENCE" count_differs "$zero" || rw_fail "Zählen did not change the label"
one=$(count)
setzen 5
rw_wait "$RW_PATIENCE" count_differs "$one" || rw_fail "Setzen with 5 did not change the label"
five=$(count)
setzen 0
count_shows "$zero" "Setzen with 0 does not show the count of the start"
for _ in 1 2 3 4 5; do zaehlen; done
count_shows "$five" "five clicks on Zählen do not show what Setzen with 5 showed"

rw_step "23 wraps to 0"
setzen 23
rw_wait "$RW_PATIENCE" count_differs "$zero" || rw_fail "Setzen with 23 did not change the label"
zaehlen
count_shows "$zero" "Zählen after 23 does not show 0"

rw_step "a rejected number changes nothing"
setzen abc
rw_error_box ringtally
rw_close_error_box ringtally
count_shows "$zero" "after the rejected number the label changed"
zaehlen
count_shows "$one" "Zählen after the rejected number does not show 1"
rw_step "a typed image tag is shown as typed, and nothing is loaded"
before=$(rw_rss_kb)
setzen '<img src="/dev/zero">'
rw_error_box ringtally
rw_wait "$RW_PATIENCE" rw_a11y_has ringtally label "'<img src=\"/dev/zero\">' ist kein gültiger Integerwert." ||
    rw_fail "the error box does not read literally: $(rw_a11y ringtally | cut -f 1,2)"
sleep 2
after=$(rw_rss_kb)
((after - before < 20000)) || rw_fail "memory grew from $before kB to $after kB while the box was open"
rw_close_error_box ringtally
count_shows "$one" "after the rejected image tag the label changed"
rw_close_program
echo "ringtally: all checks passed"
