#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# with-a11y.sh COMMAND...: runs COMMAND on a private Xvfb server on the xcb platform, with a private session bus
# and the accessibility bus on it, so that Qt's accessibility layer is on as it is for a screen reader's user.
set -euo pipefail
# shellcheck source=a11ybus.sh
source "$(dirname "$0")/a11ybus.sh"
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
failed=0
a11y_bus_start "$dir" || failed=1
pids+=("$A11Y_BUS_PID")
[ "$failed" -eq 0 ] || exit 1
DISPLAY=:$(head -n 1 "$dir/display") QT_QPA_PLATFORM=xcb "$@"
