# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that listen as a screen reader does: a private session bus with the accessibility bus on
# it, so that Qt's accessibility layer comes on.

# a11y_bus_start DIR: starts the session bus in the background (its process in A11Y_BUS_PID, even when it then
# fails), exports its address and asks it for the accessibility bus, which that starts and which ends with it.
# Sets QT_LINUX_ACCESSIBILITY_ALWAYS_ON for the programs started afterwards: a program looks for the bus once, at
# its start. Fails, saying why on standard error, if either bus is not up within ten seconds.
a11y_bus_start() {
    local dir=$1 i
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" 2>"$dir/bus.log" &
    # shellcheck disable=SC2034 # read by the script that sources this one
    A11Y_BUS_PID=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$dir/bus" ] && break
        sleep 0.1
    done
    [ -s "$dir/bus" ] || { echo "the session bus did not start: $(cat "$dir/bus.log")" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    for ((i = 0; i < 100; i++)); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1; then
            export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
            return 0
        fi
        sleep 0.1
    done
    echo "the accessibility bus did not start: $(cat "$dir/bus.log")" >&2
    return 1
}
