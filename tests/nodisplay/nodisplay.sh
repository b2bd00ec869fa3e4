#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Every program started without a usable display: no DISPLAY, an empty one, and one that nobody serves. Each
# must say so in one German line on standard error and end with status 1, not abort.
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
for program in "$@"; do
    expected="$program: keine grafische Sitzung (DISPLAY ist nicht gesetzt oder nicht erreichbar)."
    for display in unset "" ":$unserved"; do
        environment=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
        if [ "$display" = unset ]; then environment+=(-u DISPLAY); else environment+=("DISPLAY=$display"); fi
        (cd "$out" && ulimit -c 0 && exec "${environment[@]}" "$bin/$program" >"$out/stdout" 2>"$out/stderr")
        status=$?
        if [ "$status" -ne 1 ] || [ "$(cat "$out/stderr")" != "$expected" ] || [ -s "$out/stdout" ]; then
            echo "FAIL: $program with DISPLAY $display: status $status, standard error:" >&2
            cat "$out/stderr" >&2
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ] && echo "no display: all checks passed"
exit $((failures > 0))
