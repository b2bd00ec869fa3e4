# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Shared by the real-window tests: a private Xvfb server, one program under xcb driven by XTEST input
# (xdotool), screen reads and bells through xprobe. Sourced by one script per program, which is run as
#   SCRIPT BIN_DIR XPROBE
# and exits non-zero on the first failed check. Every process started here is ended on exit.
set -Eeuo pipefail
# shellcheck source=../support/a11ybus.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/a11ybus.sh"
# shellcheck source=../support/wayland.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wayland.sh"

RW_BIN=${1:?usage: $0 BIN_DIR XPROBE}
# The source tree, whose layouts (.ui files) give the positions of the controls.
RW_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
RW_XPROBE=${2:?usage: $0 BIN_DIR XPROBE}
RW_TMP=$(mktemp -d)
RW_PIDS=()
RW_BELLS=$RW_TMP/bells
RW_SOUND=$RW_TMP/sound.raw
RW_RATE=8000
RW_STREAMS=$RW_TMP/streams
RW_STEP="start-up"

# rw_cleanup [STATUS]: ends what the test started and leaves with STATUS, by default the status it left with.
rw_cleanup() {
    local status=${1:-$?} pid
    for ((i = ${#RW_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${RW_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$RW_TMP"
    exit "$status"
}
trap rw_cleanup EXIT
trap 'exit 143' TERM INT
trap 'echo "FAIL [$RW_STEP]: command failed: $BASH_COMMAND" >&2' ERR

# rw_fail MESSAGE: reports the failure with the step it happened in, keeps a screenshot, and stops.
rw_fail() {
    echo "FAIL [$RW_STEP]: $*" >&2
    local shot
    shot=$PWD/realwindow-failure-$(basename "$0" .sh).png
    import -silent -window root "$shot" 2>/dev/null && echo "screen saved as $shot" >&2
    exit 1
}

# rw_step WHAT: names the step that the checks from here on belong to, with the seconds since the script began,
# which tell how much room a step's waits have on this machine.
rw_step() {
    RW_STEP=$*
    echo "-- $* (at ${SECONDS} s)"
}

# How long the program may take to answer input (to draw, to open or close a window, to tell a screen reader)
# on a slow, loaded machine, in seconds. A wait for such an answer ends as soon as it is there, so only a
# failing check waits this long.
RW_PATIENCE=30

# rw_now_ms: the time of day in milliseconds.
rw_now_ms() {
    local now=${EPOCHREALTIME/[^0-9]/}
    echo $((10#${now:0:-3}))
}

# rw_wait TIMEOUT COMMAND...: polls COMMAND every 0.1 s until it succeeds; fails once TIMEOUT seconds have
# passed (counted from now, to the millisecond) and COMMAND still fails.
rw_wait() {
    local deadline
    deadline=$(($(rw_now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(rw_now_ms) < deadline)) || return 1
        sleep 0.1
    done
}

# rw_start_xvfb: a private server on a free display number, which the server picks and reports itself. Its
# screen is black, so that a window not yet drawn shows black (Qt's windows have no background of their own).
rw_start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$RW_TMP/display" 2>"$RW_TMP/xvfb.log" &
    RW_PIDS+=($!)
    rw_wait "$RW_PATIENCE" test -s "$RW_TMP/display" || rw_fail "Xvfb did not start: $(cat "$RW_TMP/xvfb.log")"
    DISPLAY=:$(head -n 1 "$RW_TMP/display")
    export DISPLAY
}

# rw_start_a11y: a private session bus with the accessibility bus on it, and programs started from now on
# speak to it, so that rw_a11y reads what a screen reader gets.
rw_start_a11y() {
    local failed=0
    a11y_bus_start "$RW_TMP" 2>"$RW_TMP/a11y.log" || failed=1
    RW_PIDS+=("$A11Y_BUS_PID")
    ((failed == 0)) || rw_fail "$(cat "$RW_TMP/a11y.log")"
}

# rw_a11y APPLICATION [list ROLE]: what a screen reader gets from the running program, one object a line; with
# "list ROLE", the name and description of each object of that role (see a11y.py).
rw_a11y() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@" || echo "no application $1 on the bus"; }

# rw_a11y_has APPLICATION ROLE NAME [DESCRIPTION]: true if the program has an object of that role and name (and
# description).
rw_a11y_has() {
    rw_a11y "$1" list "$2" | awk -F'\t' -v name="$3" -v description="${4-}" -v any="${4+no}" '
        $1 == name && (any != "no" || $2 == description) { found = 1 }
        END { exit !found }'
}

# rw_a11y_names APPLICATION ROLE: the names of the program's objects of that role, one a line.
rw_a11y_names() { rw_a11y "$1" list "$2" | cut -f 1; }

# rw_a11y_names_match APPLICATION ROLE REGEX: true if a name of an object of that role matches the pattern.
rw_a11y_names_match() { rw_a11y_names "$1" "$2" | grep -qE "$3"; }

# rw_led_heard APPLICATION DIGITS...: true if a screen reader gets the display's time in words for one of the
# readings of its digits (taken around the question, as the clock may tick in between): "0729" as "7 Uhr 29",
# "123405" as "12 Uhr 34 und 5 Sekunden", or with "Weckzeit " before it while the alarm time is held.
rw_led_heard() {
    local application=$1 heard digits words seconds
    shift
    heard=$(rw_a11y_names "$application" label)
    for digits in "$@"; do
        [[ $digits =~ ^[0-9]{4}([0-9]{2})?$ ]] || continue
        words="$((10#${digits:0:2})) Uhr $((10#${digits:2:2}))"
        if [ ${#digits} -eq 6 ]; then
            seconds=$((10#${digits:4:2}))
            words+=" und $seconds Sekunde"
            ((seconds == 1)) || words+=n
        fi
        grep -qxE "(Weckzeit )?$words" <<<"$heard" && return 0
    done
    return 1
}

# rw_rss_kb: the program's resident memory in kB.
rw_rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$RW_APP_PID/status"; }

# rw_start_bells [desktop]: counts the server's bells into $RW_BELLS from now on; with "desktop", as a desktop
# that takes the bell over (see xprobe), so that the programs ring the X bell.
rw_start_bells() {
    "$RW_XPROBE" bells ${1+"$1"} >"$RW_BELLS" &
    RW_PIDS+=($!)
    rw_wait "$RW_PATIENCE" grep -q ready "$RW_BELLS" || rw_fail "the bell listener did not start"
}

# rw_bells: how many bells the server has rung.
rw_bells() { grep -c '^bell ' "$RW_BELLS" || true; }
# rw_bells_for WINDOW: how many of the server's bells were rung for the window.
rw_bells_for() { grep -c "^bell $1\$" "$RW_BELLS" || true; }
# rw_expect_bells_name_window: the server rang bells, each for the program's window (behind a dialog too), so
# that a desktop can show which window rang.
rw_expect_bells_name_window() {
    if [ "$(rw_bells)" -eq 0 ] || [ "$(rw_bells_for "$RW_WIN")" -ne "$(rw_bells)" ]; then
        rw_fail "not every bell was rung for the window $RW_WIN: $(grep '^bell ' "$RW_BELLS" | sort | uniq -c | tr '\n' ' ')"
    fi
}

# rw_start_sound: a private sound server (see pulse_start) for the programs started from now on, the server's
# events in RW_STREAMS, and a recording of its sink in RW_SOUND as signed 16-bit mono samples at RW_RATE a
# second.
rw_start_sound() {
    local failed=0
    pulse_start "$RW_TMP/pulse" 2>"$RW_TMP/pulse.err" || failed=1
    RW_PIDS+=("$PULSE_PID")
    ((failed == 0)) || rw_fail "$(cat "$RW_TMP/pulse.err")"
    pactl subscribe >"$RW_STREAMS" 2>"$RW_TMP/subscribe.log" &
    RW_PIDS+=($!)
    # Every client that connects is an event, once the subscription is in force.
    rw_wait "$RW_PATIENCE" rw_sound_subscribed || rw_fail "no events from the sound server: $(cat "$RW_TMP/subscribe.log")"
    parec --device=nowhere.monitor --format=s16le --rate=$RW_RATE --channels=1 --latency-msec=20 \
        "$RW_SOUND" 2>"$RW_TMP/parec.log" &
    RW_PIDS+=($!)
}
rw_sound_subscribed() {
    pactl info >/dev/null 2>&1
    grep -q "on client" "$RW_STREAMS"
}

# rw_bursts: the start of each sound burst recorded so far, in seconds since the recording began.
rw_bursts() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/bursts.py" "$RW_SOUND" $RW_RATE; }
rw_burst_count() { rw_bursts | wc -l; }
rw_bursts_reach() { [ "$(rw_burst_count)" -ge "$1" ]; }

# rw_bursts_a_second_apart: the recorded bursts keep a beat of one a second: each lies within half a second of
# its place on the beat (whose phase is the median one), so that a sound a loaded machine plays late is no gap.
rw_bursts_a_second_apart() {
    local phase
    phase=$(rw_bursts | awk '{ printf "%.3f\n", $1 - NR }' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    rw_bursts | awk -v phase="$phase" '
        { off = $1 - NR - phase }
        off <= -0.5 || off >= 0.5 { bad = 1; printf "burst %d at %s s is %.2f s off the beat\n", NR, $1, off }
        END { exit bad }'
}

# rw_sounds: how many sounds the server has started playing, from anyone: each is a stream of its own.
rw_sounds() { grep -c "'new' on sink-input" "$RW_STREAMS" || true; }

# rw_sound_client NAME: true if a program of that name is connected to the sound server.
rw_sound_client() { pactl list clients | grep -qxF "		application.name = \"$1\""; }

# rw_start PROGRAM TITLE: starts the program, sets RW_WIN to its visible window named TITLE and waits until
# the window is drawn: every program's window has a light background at its corners.
rw_start() {
    QT_QPA_PLATFORM=xcb "$RW_BIN/$1" >"$RW_TMP/app.log" 2>&1 &
    RW_PIDS+=($!)
    RW_APP_PID=$!
    RW_WIN=$(rw_window "$2") || rw_fail "no window \"$2\" appeared; program output: $(cat "$RW_TMP/app.log")"
    rw_wait "$RW_PATIENCE" rw_drawn "$RW_WIN" || rw_fail "the window \"$2\" was never drawn"
    rw_check_identity "$1"
}

# rw_drawn WINDOW: true once neither the top left nor the bottom right client pixel is black.
rw_drawn() {
    rw_geometry "$1"
    [[ $(rw_pixels "$1" 0,0 "$((RW_W - 1)),$((RW_H - 1))") != *000000* ]]
}

# rw_check_identity PROGRAM: the window names its menu entry (docks match both parts of WM_CLASS with
# PROGRAM.desktop) and carries an icon, which Qt renders from the compiled-in SVG at 16, 32, 64 and 128 pixels.
rw_check_identity() {
    local class icons
    class=$(xprop -id "$RW_WIN" -notype WM_CLASS)
    [ "$class" = "WM_CLASS = \"$1\", \"$1\"" ] || rw_fail "the window's class is $class, expected \"$1\" twice"
    # _NET_WM_ICON is width, height and that many ARGB pixels, once per size: each size with its count of
    # pixels that are not fully transparent.
    icons=$(xprop -id "$RW_WIN" -notype 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr ',' '\n' | awk '
        { v[n++] = $1 + 0 }
        END {
            for (p = 0; p + 1 < n; p += 2 + v[p] * v[p + 1]) {
                shown = 0
                for (k = 0; k < v[p] * v[p + 1]; k++) if (v[p + 2 + k] >= 16777216) shown++
                printf "%dx%d:%s ", v[p], v[p + 1], (shown > v[p] * v[p + 1] / 4 ? "drawn" : "empty")
            }
        }')
    [ "$icons" = "16x16:drawn 32x32:drawn 64x64:drawn 128x128:drawn " ] ||
        rw_fail "the window's icon is \"$icons\", expected a drawn picture in four sizes"
}

# rw_close_program: closes the main window as a close box does; the program must end with success, which
# under the sanitizers also means that they reported nothing.
rw_close_program() {
    local status=0
    rw_step "closing the window ends the program"
    "$RW_XPROBE" close "$RW_WIN"
    rw_wait "$RW_PATIENCE" rw_program_ended || rw_fail "the program still runs after its window was closed"
    wait "$RW_APP_PID" || status=$?
    [ "$status" -eq 0 ] || rw_fail "the program ended with status $status: $(tail -n 30 "$RW_TMP/app.log")"
}
rw_program_ended() {
    local state
    state=$(ps -o stat= -p "$RW_APP_PID") || return 0
    [[ $state == Z* ]]
}

# rw_window TITLE: prints the id of the one visible window named exactly TITLE, waiting up to RW_PATIENCE
# seconds.
rw_window() {
    rw_wait "$RW_PATIENCE" rw_find_window "$1" >/dev/null || return 1
    rw_find_window "$1"
}
rw_find_window() {
    local ids
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
    [ "$(wc -l <<<"$ids")" -eq 1 ] && echo "$ids"
}

# rw_gone TITLE: waits until no visible window is named TITLE.
rw_gone() { rw_wait "$RW_PATIENCE" rw_no_window "$1"; }
rw_no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# rw_geometry WINDOW: sets RW_X RW_Y (position on the screen) and RW_W RW_H (client size).
# From xwininfo's absolute position: under a window manager that puts the window into a frame of its own,
# xdotool 3.20160805 adds the window's place in the frame twice.
rw_geometry() {
    local info
    info=$(xwininfo -id "$1")
    RW_X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    RW_Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    RW_W=$(awk '/Width:/ { print $2 }' <<<"$info")
    RW_H=$(awk '/Height:/ { print $2 }' <<<"$info")
}

# rw_check_window WINDOW TITLE WIDTH HEIGHT: the window's X name and client size.
rw_check_window() {
    local name
    name=$(xdotool getwindowname "$1")
    [ "$name" = "$2" ] || rw_fail "title is \"$name\", expected \"$2\""
    rw_geometry "$1"
    [ "$RW_W x $RW_H" = "$3 x $4" ] || rw_fail "client size is $RW_W x $RW_H, expected $3 x $4"
}

# rw_ui_rect LAYOUT NAME: "X Y WIDTH HEIGHT" of the control NAME in LAYOUT (a .ui file below the source
# tree), in client coordinates of its window: its parents' positions are added to its own.
rw_ui_rect() {
    awk -v name="$2" '
        /<widget / {
            depth++
            match($0, /name="[^"]*"/)
            names[depth] = substr($0, RSTART + 6, RLENGTH - 7)
            left[depth] = left[depth - 1] + x[depth - 1]; top[depth] = top[depth - 1] + y[depth - 1]
            x[depth] = 0; y[depth] = 0; placed[depth] = 0
        }
        /<rect>/ && !placed[depth] {
            placed[depth] = 1
            split($0, v, /<[^>]*>/)
            # The fields between the tags: x, y, width, height.
            n = 0
            for (i = 1; i in v; i++) if (v[i] ~ /^-?[0-9]+$/) value[++n] = v[i]
            x[depth] = value[1]; y[depth] = value[2]
            if (names[depth] == name) { print left[depth] + value[1], top[depth] + value[2], value[3], value[4]; found = 1 }
        }
        /<\/widget>/ { depth-- }
        END { exit !found }
    ' "$RW_SOURCE/$1" || rw_fail "$1 has no control named $2"
}

# rw_ui_property LAYOUT NAME PROPERTY: the value of a number or string property of the control NAME.
rw_ui_property() {
    awk -v name="$2" -v property="$3" '
        /<widget / { match($0, /name="[^"]*"/); current = substr($0, RSTART + 6, RLENGTH - 7) }
        current == name && index($0, "<property name=\"" property "\">") { wanted = 1; next }
        wanted { gsub(/<[^>]*>|^ +| +$/, ""); print; found = 1; exit }
        END { exit !found }
    ' "$RW_SOURCE/$1" || rw_fail "$1 has no property $3 of $2"
}

# rw_ui_centre LAYOUT NAME: "X Y", the middle of the control NAME of LAYOUT in client coordinates.
rw_ui_centre() {
    local x y width height
    read -r x y width height <<<"$(rw_ui_rect "$1" "$2")"
    echo "$((x + width / 2)) $((y + height / 2))"
}

# rw_press WINDOW LAYOUT NAME [BUTTON]: a real click in the middle of the control NAME of LAYOUT.
rw_press() {
    local x y
    read -r x y <<<"$(rw_ui_centre "$2" "$3")"
    rw_click "$1" "$x" "$y" "${4:-1}"
}

# rw_click WINDOW X Y [BUTTON]: a real click at client coordinates of WINDOW.
rw_click() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# rw_key WINDOW KEY...: gives WINDOW the input focus (there is no window manager to do it) and presses keys.
rw_key() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" key --delay 20 "$@"
}

# rw_type WINDOW TEXT: types TEXT into the focused control of WINDOW.
rw_type() {
    xdotool windowfocus --sync "$1" type --delay 20 -- "$2"
}

# rw_pixels WINDOW X,Y...: the colours (RRGGBB) at client points of WINDOW, from one snapshot.
rw_pixels() {
    local window=$1 point points=()
    shift
    rw_geometry "$window"
    for point in "$@"; do
        points+=("$((RW_X + ${point%,*})),$((RW_Y + ${point#*,}))")
    done
    "$RW_XPROBE" pixels "${points[@]}"
}

# rw_expect_pixels WINDOW "COLOURS" X,Y...: waits until the points show the colours.
rw_expect_pixels() {
    local window=$1 want=$2
    shift 2
    rw_wait "$RW_PATIENCE" rw_pixels_are "$window" "$want" "$@" ||
        rw_fail "pixels $* show $(rw_pixels "$window" "$@"), expected $want"
}
rw_pixels_are() {
    local window=$1 want=$2
    shift 2
    [ "$(rw_pixels "$window" "$@")" = "$want" ]
}

# rw_region WINDOW X Y W H: a checksum of a client rectangle of WINDOW.
rw_region() {
    rw_geometry "$1"
    "$RW_XPROBE" region "$((RW_X + $2))" "$((RW_Y + $3))" "$4" "$5"
}

# rw_led WINDOW LAYOUT: reads the seven-segment digits of the display LedUhr of LAYOUT, whose place and cells
# (ledWidth wide, ledPitch apart, seperatorWidth for a separator of ledMask) the layout gives, from the middle
# of each segment of a 20 x 30 cell, lit red or unlit maroon; "?" for anything else.
rw_led() {
    local window=$1 layout=$2 left top mask width pitch separator cell i points=() colours digits="" segments
    read -r left top _ _ <<<"$(rw_ui_rect "$layout" LedUhr)"
    mask=$(rw_ui_property "$layout" LedUhr ledMask)
    width=$(rw_ui_property "$layout" LedUhr ledWidth)
    pitch=$(rw_ui_property "$layout" LedUhr ledPitch)
    separator=$(rw_ui_property "$layout" LedUhr seperatorWidth)
    cell=0
    for ((i = 0; i < ${#mask}; i++)); do
        if [ "${mask:i:1}" = "|" ]; then
            cell=$((cell + separator))
            continue
        fi
        # Segments a, b, c, d, e, f, g.
        for point in 10,1 18,7 18,21 10,28 1,21 1,7 10,14; do
            points+=("$((left + cell + ${point%,*})),$((top + ${point#*,}))")
        done
        cell=$((cell + width))
        [ "${mask:i+1:1}" = "|" ] || cell=$((cell + pitch))
    done
    read -r -a colours <<<"$(rw_pixels "$window" "${points[@]}")"
    for ((i = 0; i < ${#colours[@]}; i += 7)); do
        segments=""
        for colour in "${colours[@]:i:7}"; do
            case $colour in FF0000) segments+=1 ;; 800000) segments+=0 ;; *) segments+=x ;; esac
        done
        case $segments in
            1111110) digits+=0 ;; 0110000) digits+=1 ;; 1101101) digits+=2 ;; 1111001) digits+=3 ;;
            0110011) digits+=4 ;; 1011011) digits+=5 ;; 1011111) digits+=6 ;; 1110000) digits+=7 ;;
            1111111) digits+=8 ;; 1110011) digits+=9 ;; *) digits+="?" ;;
        esac
    done
    echo "$digits"
}

# rw_dialog TITLE HOUR MINUTE BUTTON: answers the open time-entry dialog named TITLE: types the hour and the
# minute over the "00" of its edits and presses BUTTON ("Ok" or "Abbruch") with the mouse.
rw_dialog() {
    local dialog
    dialog=$(rw_window "$1") || rw_fail "no dialog \"$1\" appeared"
    rw_fill_dialog "$dialog" "$2" "$3"
    rw_press_dialog "$dialog" "B$4"
    rw_gone "$1" || rw_fail "the dialog \"$1\" stayed open after \"$4\""
}

# rw_press_dialog DIALOG BUTTON: clicks the dialog's button BOk or BAbbruch.
rw_press_dialog() { rw_press "$1" timedialog/UDialog.ui "$2"; }

# rw_fill_dialog DIALOG HOUR MINUTE: the edits select their "00" when they get the focus by keyboard, so the
# hour is typed at once and Tab moves on to the minute.
rw_fill_dialog() {
    rw_type "$1" "$2"
    rw_key "$1" Tab
    rw_type "$1" "$3"
}

# rw_error_box TITLE: waits for the platform's error box, checks that it carries the application's title
# TITLE and moves it aside so that it covers nothing the test reads; sets RW_BOX.
rw_error_box() {
    RW_BOX=$(rw_window "$1") || rw_fail "no error box titled \"$1\" appeared"
    local title
    title=$(xdotool getwindowname "$RW_BOX")
    [ "$title" = "$1" ] || rw_fail "the error box is titled \"$title\", expected \"$1\""
    xdotool windowmove --sync "$RW_BOX" 600 500
}

# rw_close_error_box TITLE: Enter on the error box closes it.
rw_close_error_box() {
    rw_key "$RW_BOX" Return
    rw_gone "$1" || rw_fail "the error box stayed open after Enter"
}

# rw_bells_reach COUNT: true once the server has rung COUNT bells in all.
rw_bells_reach() { [ "$(rw_bells)" -ge "$1" ]; }

# rw_expect_ringing WHAT: at least two more bells arrive, one per second of the alarm; a loaded machine gets
# ten seconds for them.
rw_expect_ringing() {
    local before
    before=$(rw_bells)
    rw_wait 10 rw_bells_reach "$((before + 2))" || rw_fail "$1: $(($(rw_bells) - before)) bells in ten seconds"
}

# rw_expect_silence SECONDS: no bell rings for that long.
rw_expect_silence() {
    local before
    before=$(rw_bells)
    if rw_wait "$1" rw_bells_reach "$((before + 1))"; then rw_fail "a bell rang where none should"; fi
}

# rw_edit WINDOW LAYOUT NAME TEXT: clicks into the edit NAME of LAYOUT, selects its text and types TEXT over it.
rw_edit() {
    rw_press "$1" "$2" "$3"
    rw_key "$1" ctrl+a
    rw_type "$1" "$4"
}

# rw_region_is WINDOW X Y W H CHECKSUM
rw_region_is() { [ "$(rw_region "$1" "$2" "$3" "$4" "$5")" = "$6" ]; }

# rw_polar CX CY DEGREES DISTANCE: the point DISTANCE pixels from (CX, CY) in the direction DEGREES clockwise
# from 12 o'clock (picture y grows downwards), rounded to whole pixels.
rw_polar() {
    awk -v cx="$1" -v cy="$2" -v deg="$3" -v d="$4" 'BEGIN {
        a = deg * atan2(0, -1) / 180
        x = cx + d * sin(a); y = cy - d * cos(a)
        printf "%d,%d\n", (x < 0 ? x - 0.5 : x + 0.5), (y < 0 ? y - 0.5 : y + 0.5)
    }'
}
