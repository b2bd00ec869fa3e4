#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# An alarm clock under an X11 window manager, heard on a private sound server and counted in X bells. Where the
# window manager leaves the bell to the X server (openbox, xfwm4), which cannot sound it, the program plays the
# sound theme's bell itself and rings no X bell. Where the desktop takes the bell over (metacity switches the
# server's audible bell off and plays the bell itself), the program rings the X bell for its window and plays
# nothing; that window manager starts after the program, as one may. Either way one sound a second, never two.
# The alarm is that of the first minute, the alarm minute of the alarm time 0:00 the program starts with.
# Usage: xbell.sh BIN_DIR XPROBE ledalarm|dialalarm openbox|xfwm4|metacity
source "$(dirname "$0")/lib.sh"
PROGRAM=${3:?usage: $0 BIN_DIR XPROBE PROGRAM WINDOW_MANAGER}
WM=${4:?usage: $0 BIN_DIR XPROBE PROGRAM WINDOW_MANAGER}

case $PROGRAM in
ledalarm)
    TITLE=Wecker LAYOUT=ledalarm/UWecker.ui
    set_alarm() { rw_press "$RW_WIN" "$LAYOUT" BWeckerStellen; }
    set_time() { rw_press "$RW_WIN" "$LAYOUT" BSetzen; }
    arm() { rw_press "$RW_WIN" "$LAYOUT" BAnAus; }
    ;;
dialalarm)
    TITLE=Analogwecker LAYOUT=dialalarm/UAnalogWecker.ui
    set_alarm() { rw_press "$RW_WIN" "$LAYOUT" BBWeckzeit; }
    set_time() { rw_press "$RW_WIN" "$LAYOUT" BBZeit; }
    # On the check box's box, at its left end.
    arm() {
        local x y height
        read -r x y _ height <<<"$(rw_ui_rect "$LAYOUT" CBAnAus)"
        rw_click "$RW_WIN" "$((x + 10))" "$((y + height / 2))"
    }
    ;;
*) rw_fail "no alarm clock: $PROGRAM" ;;
esac
disarm() { arm; }
case $WM in
openbox | xfwm4) TAKES_BELL=no ;;
metacity) TAKES_BELL=yes ;;
*) rw_fail "no window manager known here: $WM" ;;
esac

# start_wm: the window manager on the private display and session bus, with a home of its own; waits until it
# manages the screen.
start_wm() {
    mkdir -p "$RW_TMP/home"
    HOME=$RW_TMP/home XDG_CONFIG_HOME=$RW_TMP/home/.config "$WM" >"$RW_TMP/wm.log" 2>&1 &
    RW_PIDS+=($!)
    rw_wait "$RW_PATIENCE" wm_running || rw_fail "$WM did not start: $(tail -n 20 "$RW_TMP/wm.log")"
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# managed: the window manager has taken the program's window in (its WM_STATE on the window), so that a click no
# longer races the window's move into the manager's frame.
managed() { xprop -id "$RW_WIN" WM_STATE 2>/dev/null | grep -q Normal; }
audible_is() { [ "$("$RW_XPROBE" audible)" = "$1" ]; }

# report: what was heard and rung, for the log.
report() {
    echo "$(rw_bells) X bells, $(rw_sounds) sounds started, bursts at: $(rw_bursts | tr '\n' ' ')"
}

rw_start_xvfb
rw_start_a11y
rw_start_sound
rw_start_bells
[ $TAKES_BELL = yes ] || start_wm
rw_start "$PROGRAM" "$TITLE"

if [ $TAKES_BELL = yes ]; then
    rw_step "$WM starts after the program and takes the bell over"
    start_wm
    rw_wait "$RW_PATIENCE" audible_is off || rw_fail "under $WM the X server's audible bell stays on"
else
    rw_step "$WM leaves the bell to the X server"
    audible_is on || rw_fail "under $WM the X server's audible bell is off"
fi
rw_wait "$RW_PATIENCE" managed || rw_fail "$WM did not take the window in"
if [ "$(rw_bells)" -ne 0 ] || [ "$(rw_sounds)" -ne 0 ]; then rw_fail "before the alarm was switched on: $(report)"; fi

rw_step "switched on in the first minute, it sounds; disarmed, it is silent"
arm
rw_wait 10 rw_bursts_reach 3 || rw_fail "too little heard in the first seconds after switching on: $(report)"
# The program has taken the press when disarm returns; a sound begun before it may still be on its way to the
# server and the recording.
disarm
sleep 2
heard=$(rw_sounds)
sleep 3
report
[ "$(rw_sounds)" -eq "$heard" ] || rw_fail "sounds after disarming: $(report)"
[ "$(rw_burst_count)" -eq "$heard" ] || rw_fail "as many sounds heard as started: $(report)"
if [ $TAKES_BELL = yes ]; then
    [ "$(rw_bells)" -eq "$heard" ] || rw_fail "one X bell for each sound: $(report)"
else
    [ "$(rw_bells)" -eq 0 ] || rw_fail "X bells rung under $WM: $(report)"
fi

rw_step "the dialogs open and close under $WM"
set_alarm
rw_dialog "Weckzeit stellen" 7 30 Ok
set_time
rw_dialog "Uhrzeit stellen" 7 29 Ok

rw_bursts_a_second_apart || rw_fail "the sounds are not a second apart: $(rw_bursts)"
# The program plays the bell itself exactly where the desktop does not, and rings the X bell for its window.
if [ $TAKES_BELL = yes ]; then
    rw_expect_bells_name_window
    if rw_sound_client "$PROGRAM"; then rw_fail "the program played the bell itself besides the X bell"; fi
else
    rw_sound_client "$PROGRAM" || rw_fail "the program is not a client of the sound server"
fi
rw_close_program
echo "$PROGRAM under $WM: the alarm is heard"
