# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the real-window and Wayland tests and the benchmark: a private weston on its headless backend, and
# a private PulseAudio server with one sink that plays into nothing.

# weston_start DIR BACKGROUND: starts weston in the background (its process in WESTON_PID) with its runtime
# folder in DIR: a 1024 x 768 output drawn in software (weston's default renderer draws nothing headless, and
# its screenshot client then hangs), the screenshot protocol on (--debug), a desktop of the one colour
# BACKGROUND (RRGGBB) without a panel. Exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY for the programs started
# afterwards. Fails, saying why on standard error, if it does not listen within ten seconds.
weston_start() {
    local dir=$1 i
    mkdir -m 700 "$dir"
    printf '[shell]\nbackground-color=0xff%s\nbackground-image=\npanel-position=none\n' "$2" >"$dir/weston.ini"
    XDG_RUNTIME_DIR=$dir weston --backend=headless-backend.so --use-pixman --debug --socket=wayland-clocks \
        --width=1024 --height=768 --idle-time=0 --config="$dir/weston.ini" >"$dir/weston.log" 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this one
    WESTON_PID=$!
    export XDG_RUNTIME_DIR=$dir WAYLAND_DISPLAY=wayland-clocks
    for ((i = 0; i < 100; i++)); do
        [ -S "$dir/wayland-clocks" ] && return 0
        sleep 0.1
    done
    echo "weston did not start: $(tail -n 20 "$dir/weston.log")" >&2
    return 1
}

# pulse_start DIR: starts a PulseAudio server in the background (its process in PULSE_PID), its state and
# socket in DIR, whoever runs it, with the one sink "nowhere" (without rewinds, which would cut the start of a
# short sound from a recording of its monitor). Exports PULSE_SERVER for the programs started afterwards.
# Fails, saying why on standard error, if it does not answer within ten seconds.
pulse_start() {
    local dir=$1 i
    mkdir -m 700 "$dir"
    HOME=$dir XDG_CONFIG_HOME=$dir XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir PULSE_STATE_PATH=$dir \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --use-pid-file=false \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        -L "module-null-sink sink_name=nowhere norewinds=1" >"$dir/pulse.log" 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this one
    PULSE_PID=$!
    export PULSE_SERVER=unix:$dir/native
    for ((i = 0; i < 100; i++)); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the sound server did not start: $(cat "$dir/pulse.log")" >&2
    return 1
}
