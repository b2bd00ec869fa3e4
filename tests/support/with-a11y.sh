#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# with-a11y.sh COMMAND...: runs COMMAND on a private Xvfb server on the xcb platform, with a private session bus
# and the accessibility bus on it, so that Qt's accessibility layer is on as it is for a screen reader's user.
set -euo pipefail
dir=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
# waitfor COMMAND...: up to ten seconds.
waitfor() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
waitfor test -s "$dir/display" || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" 2>"$dir/bus.log" &
pids+=($!)
waitfor test -s "$dir/bus" || { echo "the session bus did not start: $(cat "$dir/bus.log")" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
# Asking for the accessibility bus starts it; a program looks for it once, at its start.
waitfor dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    { echo "the accessibility bus did not start: $(cat "$dir/bus.log")" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
