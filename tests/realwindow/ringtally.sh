#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# ringtally in a real window: "Zählen" and "Setzen" bring the label to the same pictures of the same counts,
# 23 wraps to 0, a rejected number leaves the count where it was, and a held key counts once.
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

rw_step "a held Space or Enter counts once, beside load"
shown() { rw_a11y ringtally list label | cut -f 1 | sed -n 's/^Zählerstand \([0-9]*\)$/\1/p'; }
shown_is() { [ "$(shown)" = "$1" ]; }
shown_reaches() { [ "$(shown)" -ge "$1" ]; }
busy=()
for _ in 1 2 3 4; do
    (while :; do :; done) &
    busy+=($!)
    RW_PIDS+=($!)
done
for key in space Return; do
    setzen 0
    zaehlen # "Zählen" has the focus, and the count is 1
    rw_wait "$RW_PATIENCE" shown_is 1 || rw_fail "the count is $(shown) before the held $key, expected 1"
    # The server repeats a key held this long many times; however many, the key counts once.
    xdotool windowfocus --sync "$RW_WIN" keydown "$key"
    sleep 3
    xdotool keyup "$key"
    # A click after the hold: once it has counted, so has everything the hold did.
    zaehlen
    rw_wait "$RW_PATIENCE" shown_reaches 3 || rw_fail "the count is $(shown) after the held $key and a click"
    shown_is 3 || rw_fail "a held $key counted $(($(shown) - 2)) times"
done
kill "${busy[@]}"

rw_close_program
echo "ringtally: all checks passed"
