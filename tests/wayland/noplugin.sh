#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Every program started on a Wayland-only session (a running compositor, no DISPLAY) where Qt's Wayland
# platform is not installed: hidden in a private mount namespace, the other platforms left in place. Each names
# the session and the missing Debian package in one German line and ends with status 1, not abort.
# Usage: noplugin.sh BIN_DIR XPROBE QT_PLUGIN_DIR PROGRAM...
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
platforms=${3:?usage: $0 BIN_DIR XPROBE QT_PLUGIN_DIR PROGRAM...}/platforms
shift 3

wl_start_weston
unset DISPLAY QT_QPA_PLATFORM
# The platform folder as it is without qt6-wayland.
mkdir "$RW_TMP/platforms"
cp -p "$platforms"/* "$RW_TMP/platforms"
rm -f "$RW_TMP"/platforms/*qwayland*
[ "$(ls "$RW_TMP/platforms")" ] || rw_fail "no platforms in $platforms"

# A private mount namespace needs root, or a user namespace in which the test is root.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
for program in "$@"; do
    rw_step "$program"
    status=0
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    (ulimit -c 0 && exec "${namespace[@]}" sh -c 'mount --bind "$0" "$1" && exec "$2"' "$RW_TMP/platforms" \
        "$platforms" "$RW_BIN/$program" >"$RW_TMP/out" 2>"$RW_TMP/err") </dev/null || status=$?
    said=$(cat "$RW_TMP/err")
    expected="$program: Wayland-Sitzung gefunden, aber die Wayland-Anbindung von Qt fehlt (Debian-Paket qt6-wayland)."
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ] || [ -s "$RW_TMP/out" ]; then
        rw_fail "status $status, standard output: $(cat "$RW_TMP/out"), standard error: $said"
    fi
done
echo "no Wayland platform: all checks passed"
