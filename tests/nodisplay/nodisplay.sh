#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Every program started without a usable display: no DISPLAY, an empty one, one that nobody serves, and a
# Wayland session that nobody serves. Each must say so in one German line on standard error and end with
# status 1, not abort.
# Usage: nodisplay.sh BIN_DIR PROGRAM...
set -uo pipefail
bin=${1:?usage: $0 BIN_DIR PROGRAM...}
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A display number with no server socket: connecting to it fails at once.
unserved=4711
while [ -e "/tmp/.X11-unix/X$unserved" ]; do unserved=$((unserved + 1)); done

failures=0
# check PROGRAM DISPLAY WAYLAND_DISPLAY EXPECTED: starts PROGRAM with those two ("unset" for not set).
check() {
    local program=$1 display=$2 wayland=$3 expected=$4 status unset=(-u QT_QPA_PLATFORM) set=()
    if [ "$display" = unset ]; then unset+=(-u DISPLAY); else set+=("DISPLAY=$display"); fi
    if [ "$wayland" = unset ]; then unset+=(-u WAYLAND_DISPLAY); else set+=("WAYLAND_DISPLAY=$wayland"); fi
    (cd "$out" && ulimit -c 0 && exec env "${unset[@]}" "${set[@]}" "$bin/$program" >"$out/stdout" 2>"$out/stderr")
    status=$?
    if [ "$status" -ne 1 ] || [ "$(cat "$out/stderr")" != "$program: $expected" ] || [ -s "$out/stdout" ]; then
        echo "FAIL: $program with DISPLAY $display and WAYLAND_DISPLAY $wayland: status $status, standard error:" >&2
        cat "$out/stderr" >&2
        failures=$((failures + 1))
    fi
}
no_x11="keine grafische Sitzung (DISPLAY ist nicht gesetzt oder nicht erreichbar)."
# A Wayland socket that nobody serves, in a runtime folder of the test's own.
mkdir -m 700 "$out/runtime"
export XDG_RUNTIME_DIR=$out/runtime
for program in "$@"; do
    check "$program" unset unset "$no_x11"
    check "$program" "" unset "$no_x11"
    check "$program" ":$unserved" unset "$no_x11"
    check "$program" unset wayland-unserved \
        "keine grafische Sitzung (weder WAYLAND_DISPLAY noch DISPLAY ist erreichbar)."
done
[ "$failures" -eq 0 ] && echo "no display: all checks passed"
exit $((failures > 0))
