#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# An alarm clock on Wayland, where the bell is the sound theme's: armed over AT-SPI for a real alarm minute, it
# sounds once a second on a private sound server, heard in the recording of its sink, with one second from
# one sound to the next (a beep holds up no tick, so the ticks keep their pace), and is silent before, after
# and once disarmed.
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
    # The display shows hours and minutes.
    shows() { rw_a11y_has ledalarm label "$1"; }
    ;;
dialalarm)
    arm() { wl_do press "check box" "Wecker an"; }
    disarm() { arm; }
    set_alarm() { wl_do press "push button" Weckzeit; }
    set_time() { wl_do press "push button" Uhrzeit; }
    # The face is named with the time its hands show, seconds included.
    shows() { rw_a11y_names_match dialalarm image "^$1:"; }
    ;;
*) rw_fail "no alarm clock: $WL_PROGRAM" ;;
esac

# bursts_are_a_second_apart: every recorded burst follows the one before by a second, give or take a quarter
# (what a loaded machine may make a single tick late), and over ten or more bursts they keep a pace of one a
# second to a hundredth: a tick held up by its beep would make every later one late.
bursts_are_a_second_apart() {
    wl_bursts | awk 'NR > 1 && ($1 - last < 0.75 || $1 - last > 1.25) { bad = 1; print "a gap of " $1 - last " s before " $1 }
                     NR == 1 { first = $1 } { last = $1 }
                     END {
                         pace = NR > 1 ? (last - first) / (NR - 1) : 1
                         if (NR >= 10 && (pace < 0.99 || pace > 1.01)) { bad = 1; print "a sound every " pace " s" }
                         exit bad
                     }'
}
bursts() { wl_bursts | wc -l; }
bursts_reach() { [ "$(bursts)" -ge "$1" ]; }

wl_start_sound
wl_start_weston
rw_start_a11y
wl_start

rw_step "alarm at 7:30, time 7:29, armed"
set_alarm
wl_dialog "Weckzeit stellen" 7 30
set_time
wl_dialog "Uhrzeit stellen" 7 29
rw_wait "$RW_PATIENCE" shows 07:29 || rw_fail "after setting 7:29 the clock shows $(rw_a11y "$WL_PROGRAM" | cut -f 1,2 | head)"
arm
[ "$(bursts)" -eq 0 ] || rw_fail "a sound before the alarm minute: $(wl_bursts)"

rw_step "the alarm minute comes round and sounds"
# The seconds ran on from the start, so 07:30 comes at the program's sixtieth second.
rw_wait 120 shows 07:30 || rw_fail "the clock never reached 07:30"
rw_wait 10 bursts_reach 1 || rw_fail "no sound at 07:30"

if [ "$WL_PROGRAM" = ledalarm ]; then
    rw_step "one sound a second for the whole minute, then silence"
    rw_wait 120 shows 07:31 || rw_fail "the clock never reached 07:31"
    # The last sound of the minute reaches the recording a moment later; two more seconds show that none follows.
    rw_wait 10 bursts_reach 60 || true
    sleep 2
    echo "sound bursts of the alarm minute, in seconds since the recording began: $(wl_bursts | tr '\n' ' ')"
    [ "$(bursts)" -eq 60 ] || rw_fail "$(bursts) sounds in the alarm minute, expected 60"
else
    rw_step "disarmed, it is silent"
    rw_wait 10 bursts_reach 3 || rw_fail "$(bursts) sounds in the first seconds of the alarm minute"
    # The program has taken the press when disarm returns; a sound begun before it may still be on its way to
    # the recording.
    disarm
    sleep 2
    heard=$(bursts)
    sleep 3
    [ "$(bursts)" -eq "$heard" ] || rw_fail "sounds after disarming: $(wl_bursts | tail -n +$((heard + 1)))"
    shows 07:30 || rw_fail "the clock left the alarm minute too early"
fi
bursts_are_a_second_apart || rw_fail "the sounds are not a second apart: $(wl_bursts)"
wl_quiet
echo "$WL_PROGRAM on Wayland: the alarm is heard"
