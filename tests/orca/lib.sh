# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the screen-reader tests: one program on a private desktop (Xvfb with openbox), with a private
# session bus and accessibility bus, a speech server whose only voice writes each utterance to a file, and the
# screen reader Orca listening, in German. Keys go in through XTEST as a user's keys. Run as
#   SCRIPT BIN_DIR XPROBE PROGRAM LOCALES
# where LOCALES holds a compiled de_DE.UTF-8 (locale.sh makes it).
# Everything runs in a private process namespace, so that Orca, which refuses to start beside another Orca of
# the same user, sees neither a user's own nor that of a test running beside it; it all ends with the test.

if [ -z "${ORCA_TEST_INSIDE:-}" ]; then
    namespace=(unshare --pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
    ORCA_TEST_INSIDE=1 exec "${namespace[@]}" bash "$0" "$@"
fi

# shellcheck source=../realwindow/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/lib.sh"
OR_PROGRAM=${3:?usage: $0 BIN_DIR XPROBE PROGRAM LOCALES}
OR_SAID=$RW_TMP/said
OR_LOG=$RW_TMP/orca.log

# Nothing of the user's own settings: Orca, the speech server and the programs read their own from here.
export HOME=$RW_TMP/home XDG_CONFIG_HOME=$RW_TMP/home/.config XDG_DATA_HOME=$RW_TMP/home/.local/share
export XDG_CACHE_HOME=$RW_TMP/home/.cache XDG_RUNTIME_DIR=$RW_TMP/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca's messages and role names in German, the voice's language taken from the locale, which the speech
# server refuses to start without.
export LOCPATH=${4:?usage: $0 BIN_DIR XPROBE PROGRAM LOCALES} LANG=de_DE.UTF-8 LANGUAGE=de
unset LC_ALL

# or_start_speech: a speech server with the symbols and punctuation words of a standard installation, whose one
# output module writes each utterance as a line of $OR_SAID instead of sounding it.
or_start_speech() {
    local config=$RW_TMP/speechd
    mkdir -p "$config/modules" "$RW_TMP/speechd-log"
    : >"$OR_SAID"
    cat >"$config/speechd.conf" <<CONF
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "de"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    # The module quotes the text for the shell itself.
    cat >"$config/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $OR_SAID"
GenericMaxChunkLength 100000
GenericDelimiters ""
AddVoice "de" "MALE1" "de"
GenericLanguage "de" "de" "utf-8"
CONF
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" --socket-path "$RW_TMP/speechd.sock" \
        --pid-file "$RW_TMP/speechd.pid" --log-dir "$RW_TMP/speechd-log" >"$RW_TMP/speechd.out" 2>&1 &
    RW_PIDS+=($!)
    export SPEECHD_ADDRESS=unix_socket:$RW_TMP/speechd.sock
    rw_wait 30 test -S "$RW_TMP/speechd.sock" || rw_fail "the speech server did not start: $(cat "$RW_TMP/speechd.out")"
}

# or_start_wm: openbox, which gives windows the focus and activates them as a desktop does.
or_start_wm() {
    openbox --sm-disable >"$RW_TMP/openbox.log" 2>&1 &
    RW_PIDS+=($!)
    rw_wait 30 or_wm_running || rw_fail "openbox did not start: $(cat "$RW_TMP/openbox.log")"
}
or_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# or_start_orca: Orca with its debug log, after the buses and the speech server; up once it has said so.
or_start_orca() {
    orca --debug --debug-file "$OR_LOG" --user-prefs "$RW_TMP/orca-prefs" >"$RW_TMP/orca.out" 2>&1 &
    RW_PIDS+=($!)
    OR_ORCA_PID=$!
    rw_wait 90 grep -q 'Bildschirmleser an' "$OR_SAID" ||
        rw_fail "Orca did not start: $(tail -n 20 "$RW_TMP/orca.out")"
}

# or_start_program TITLE: the program, which joins the accessibility bus by itself because Orca runs; waits for
# its window.
or_start_program() {
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    QT_QPA_PLATFORM=xcb "$RW_BIN/$OR_PROGRAM" >"$RW_TMP/app.log" 2>&1 &
    RW_PIDS+=($!)
    rw_wait 60 rw_find_window "$1" >/dev/null || rw_fail "no window \"$1\" appeared; program output: $(cat "$RW_TMP/app.log")"
}

or_start() {
    rw_start_xvfb
    rw_start_a11y
    or_start_wm
    or_start_speech
    or_start_orca
}

# On the way out Orca is stopped first and at once: it takes its time to say goodbye to a bus that is going.
# A failed test shows what Orca said.
or_cleanup() {
    local status=$?
    if ((status != 0)) && [ -s "$OR_SAID" ]; then
        echo "-- what Orca said:" >&2
        cat "$OR_SAID" >&2
    fi
    [ -z "${OR_ORCA_PID:-}" ] || kill -KILL "$OR_ORCA_PID" 2>/dev/null || true
    rw_cleanup "$status"
}
trap or_cleanup EXIT

# or_said_since LINE: what Orca has said after the first LINE lines, one utterance a line.
or_said_since() { tail -n "+$(($1 + 1))" "$OR_SAID"; }
or_lines() { wc -l <"$OR_SAID"; }

# or_heard_since LINE: what Orca has said after the first LINE lines as one text: utterances joined by tabs, so
# that a pattern may run across two of them (or_words lets its blanks match tabs) or match a whole utterance, and
# without the full stops that end sentences, which Orca puts where it splits what it says (a control's role, then
# its description) one time but not another.
or_heard_since() { or_said_since "$1" | tr '\n' '\t' | sed -E $'s/\\.([ \t]|$)/\\1/g'; }

# or_has_said LINE PATTERN: true once Orca has said what the extended regular expression PATTERN matches after
# line LINE (see or_heard_since).
or_has_said() { or_heard_since "$1" | grep -qE -- "$2"; }

# or_quiet SECONDS: waits until Orca has said nothing for that long (at most a minute).
or_quiet() {
    local lines deadline=$((SECONDS + 60)) still
    lines=$(or_lines)
    still=$SECONDS
    while ((SECONDS < deadline)); do
        sleep 0.2
        if [ "$(or_lines)" != "$lines" ]; then
            lines=$(or_lines)
            still=$SECONDS
        elif ((SECONDS - still >= $1)); then
            return 0
        fi
    done
}

# or_expect LINE PATTERN: Orca says what PATTERN matches after line LINE, within a generous time for a loaded machine, and once.
or_expect() {
    rw_wait 60 or_has_said "$1" "$2" || rw_fail "Orca did not say \"$2\"; it said: $(or_said_since "$1" | tr '\n' '|')"
    or_quiet 2
    local times
    times=$(or_heard_since "$1" | grep -oE -- "$2" | wc -l)
    ((times == 1)) || rw_fail "Orca said \"$2\" $times times: $(or_said_since "$1" | tr '\n' '|')"
}

# or_keys KEY...: a user's keys (XTEST) to the window that has the focus, as the window manager gave it.
or_keys() { xdotool key --delay 150 "$@"; }
