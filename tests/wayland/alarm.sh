#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# An alarm clock on Wayland, where the bell is the sound theme's: armed over AT-SPI, it sounds once a second on
# a private sound server, heard in the recording of its sink, with one second from one sound to the next (a
# beep holds up no tick, so the ticks keep their pace), and is silent before, after and once disarmed.
# ledalarm is given an alarm time and a time through the dialogs and waits for its alarm minute to come round,
# which it hears out; dialalarm is armed in the first minute, the alarm minute of the alarm time 0:00 it starts
# with, disarmed, and then set through the dialogs.
# Usage: alarm.sh BIN_DIR XPROBE ledalarm|dialalarm
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
WL_PROGRAM=${3:?usage: $0 BIN_DIR XPROBE PROGRAM}

case $WL_PROGRAM in
ledalarm)
    arm() { wl_do press "push button" "Wecker An/Aus"; }
    disarm() { arm; }
    set_alarm() { wl_do press "push button" "Wecker stellen"; }
    set_time() { wl_do press "push button" "Zeit setzen"; }
    # The display shows hours and minutes, told in words: 07:29 is "7 Uhr 29".
    shows() { rw_a11y_has ledalarm label "$((10#${1%:*})) Uhr $((10#${1#*:}))"; }
    ;;
dialalarm)
    arm() { wl_do press "check box" "Wecker an"; }
    disarm() { arm; }
    set_alarm() { wl_do press "push button" Weckzeit; }
    set_time() { wl_do press "push button" Uhrzeit; }
    # The face is named with the time its hands show in words, seconds included: 07:30 is "7 Uhr 30 und ...".
    shows() { rw_a11y_names_match dialalarm image "^$((10#${1%:*})) Uhr $((10#${1#*:})) und "; }
    ;;
*) rw_fail "no alarm clock: $WL_PROGRAM" ;;
esac

rw_start_sound
wl_start_weston
rw_start_a11y
wl_start

if [ "$WL_PROGRAM" = ledalarm ]; then
    rw_step "alarm at 7:30, time 7:29, armed"
    set_alarm
    wl_dialog "Weckzeit stellen" 7 30
    set_time
    wl_dialog "Uhrzeit stellen" 7 29
    rw_wait "$RW_PATIENCE" shows 07:29 || rw_fail "after setting 7:29 the clock shows $(rw_a11y "$WL_PROGRAM" | cut -f 1,2 | head)"
    arm
    [ "$(rw_burst_count)" -eq 0 ] || rw_fail "a sound before the alarm minute: $(rw_bursts)"

    rw_step "the alarm minute comes round and sounds"
    # The seconds ran on from the start, so 07:30 comes at the program's sixtieth second.
    rw_wait 120 shows 07:30 || rw_fail "the clock never reached 07:30"
    rw_wait 10 rw_bursts_reach 1 || rw_fail "no sound at 07:30"

    rw_step "one sound a second for the whole minute, then silence"
    rw_wait 120 shows 07:31 || rw_fail "the clock never reached 07:31"
    # The last sound of the minute reaches the recording a moment later; two more seconds show that none follows.
    rw_wait 10 rw_bursts_reach 60 || true
    sleep 2
    echo "sound bursts of the alarm minute, in seconds since the recording began: $(rw_bursts | tr '\n' ' ')"
    [ "$(rw_burst_count)" -eq 60 ] || rw_fail "$(rw_burst_count) sounds in the alarm minute, expected 60"
else
    rw_step "armed in the first minute, it sounds; disarmed, it is silent"
    [ "$(rw_burst_count)" -eq 0 ] || rw_fail "a sound before the alarm was switched on: $(rw_bursts)"
    arm
    rw_wait 10 rw_bursts_reach 3 || rw_fail "$(rw_burst_count) sounds in the first seconds after switching on"
    # The program has taken the press when disarm returns; a sound begun before it may still be on its way to
    # the recording.
    disarm
    sleep 2
    heard=$(rw_burst_count)
    sleep 3
    [ "$(rw_burst_count)" -eq "$heard" ] || rw_fail "sounds after disarming: $(rw_bursts | tail -n +$((heard + 1)))"
    shows 00:00 || rw_fail "the first minute ran out before the alarm was switched off"

    rw_step "alarm and time set through the dialogs"
    set_alarm
    wl_dialog "Weckzeit stellen" 7 30
    set_time
    wl_dialog "Uhrzeit stellen" 7 29
    rw_wait "$RW_PATIENCE" shows 07:29 || rw_fail "after setting 7:29 the clock shows $(rw_a11y "$WL_PROGRAM" | cut -f 1,2 | head)"
fi
rw_bursts_a_second_apart || rw_fail "the sounds are not a second apart: $(rw_bursts)"
wl_quiet
echo "$WL_PROGRAM on Wayland: the alarm is heard"
