#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# A program on Wayland beside the same program under X11: it starts on a Wayland-only session with nothing
# on standard output or standard error, and its window's client area on the compositor's output is the X11
# window's, pixel for pixel, as it starts and after the same control is pressed, on X11 with the pointer and on
# Wayland over AT-SPI. The alarm clocks, armed, find no sound server and say so once.
# Usage: window.sh BIN_DIR XPROBE PROGRAM
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
WL_PROGRAM=${3:?usage: $0 BIN_DIR XPROBE PROGRAM}

# The window's title, from the table of the programs.
TITLE=$(awk -F '\t' -v name="$WL_PROGRAM" '$1 == name { print $2 }' "$RW_SOURCE/programs.txt")
[ -n "$TITLE" ] || rw_fail "no such program: $WL_PROGRAM"
# The layout and name of the control pressed, if any: one whose effect does not hang on the second it is pressed
# in, since the two programs run a moment apart.
case $WL_PROGRAM in
ringtally) LAYOUT=ringtally/UModCounter.ui CONTROL=BZaehlen ;;
ledclock) LAYOUT=ledclock/UDigitalUhr.ui CONTROL=BStart ;;
ledalarm) LAYOUT=ledalarm/UWecker.ui CONTROL=BAnAus ;;
dialalarm) LAYOUT=dialalarm/UAnalogWecker.ui CONTROL=CBAnAus ;;
shapedraw) LAYOUT=shapedraw/UZeichnen.ui CONTROL=BKreis ;;
esac

# x11_sum: the checksum of the X11 window's client area.
x11_sum() { import -silent -window "$RW_WIN" -depth 8 rgb:- | md5sum; }

# x11_history_start: from now on, one checksum of the X11 window a line in X11_HISTORY, a tenth of a second
# apart: what the X11 window has shown, whatever the time the Wayland screenshots take.
X11_HISTORY=$RW_TMP/x11.sums
x11_history_start() {
    : >"$X11_HISTORY"
    (
        # Not the test's own traps: ending this loop ends nothing else.
        trap - EXIT ERR
        trap 'exit 0' TERM
        while :; do
            x11_sum >>"$X11_HISTORY" || true
            sleep 0.1
        done
    ) &
    RW_PIDS+=($!)
}
x11_history_grows_by() { [ "$(wc -l <"$X11_HISTORY")" -ge "$1" ]; }

# wl_sum SHOT: the checksum of the client area of the one window in SHOT. Qt draws the window's decoration
# around it: as wide left, right and below, with the title bar above.
wl_sum() {
    local width height x y frame
    read -r width height x y <<<"$(wl_window_box "$1")"
    frame=$(((width - RW_W) / 2))
    convert "$1" -crop "${RW_W}x${RW_H}+$((x + frame))+$((y + height - RW_H - frame))" +repage -alpha off -depth 8 rgb:- |
        md5sum
}

# same_as_x11: the Wayland window shows a picture that the X11 window has shown since X11_HISTORY began, up to
# a second after the screenshot: the two programs were started, and pressed, a moment apart, so their clocks
# run that moment apart.
same_as_x11() {
    local wayland count
    wl_screenshot "$RW_TMP/wayland.png" || return 1
    wayland=$(wl_sum "$RW_TMP/wayland.png")
    count=$(wc -l <"$X11_HISTORY")
    rw_wait "$RW_PATIENCE" x11_history_grows_by $((count + 10)) || rw_fail "the X11 window's pictures stopped"
    grep -qxF "$wayland" "$X11_HISTORY"
}

# expect_same: tries the comparison until it holds, as the later program's clock reaches a time the earlier one
# showed.
expect_same() {
    rw_wait "$RW_PATIENCE" same_as_x11 && return 0
    import -silent -window "$RW_WIN" "$PWD/wayland-failure-$WL_PROGRAM-x11.png"
    cp "$RW_TMP/wayland.png" "$PWD/wayland-failure-$WL_PROGRAM-wayland.png"
    rw_fail "the Wayland window differs from the X11 window: both saved as $PWD/wayland-failure-$WL_PROGRAM-*.png"
}

# The bell's PulseAudio driver alone, aimed at a server that is not there.
export CANBERRA_DRIVER=pulse PULSE_SERVER=unix:$RW_TMP/no-sound-server
rw_start_xvfb
wl_start_weston
# Under X11 before the accessibility bus is up, so that only the Wayland program answers to its name there.
rw_start "$WL_PROGRAM" "$TITLE"
x11_history_start
rw_start_a11y
wl_start

rw_step "the same window as under X11"
rw_geometry "$RW_WIN"
expect_same
wl_quiet

if [ -n "${CONTROL-}" ]; then
    rw_step "the same window after pressing $CONTROL"
    before=$(x11_sum)
    rw_press "$RW_WIN" "$LAYOUT" "$CONTROL"
    # Away from the window, which would show the control under the pointer lit; Wayland's has no pointer.
    xdotool mousemove 1023 767
    # The history starts anew once the X11 window shows the press.
    x11_changed() { [ "$(x11_sum)" != "$before" ]; }
    rw_wait "$RW_PATIENCE" x11_changed || rw_fail "the X11 window did not change after pressing $CONTROL"
    : >"$X11_HISTORY"
    if grep -q "class=\"vcl::TCheckBox\" name=\"$CONTROL\"" "$RW_SOURCE/$LAYOUT"; then role="check box"; else role="push button"; fi
    wl_do press "$role" "$(rw_ui_property "$LAYOUT" "$CONTROL" text)"
    expect_same
    if [[ $WL_PROGRAM == *alarm ]]; then
        rw_step "armed in the alarm minute without a sound server, it says so once"
        # Alarm and time both start at 00:00, so the clock rings from the moment it is armed: it says so when it
        # first rings, and three more seconds of ringing add nothing.
        rw_wait "$RW_PATIENCE" wl_has_printed || true
        sleep 3
        said=$(wl_printed)
        [ "$said" = "$WL_PROGRAM: kein Signalton (kein Tonserver erreichbar)." ] ||
            rw_fail "after three seconds of ringing the program printed: $said"
    else
        wl_quiet
    fi
fi
echo "$WL_PROGRAM on Wayland: all checks passed"
