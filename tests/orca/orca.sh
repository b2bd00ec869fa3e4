#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# orca.sh BIN_DIR XPROBE PROGRAM LOCALES: walks PROGRAM with Orca as a blind user does, row by row of said.tsv:
# presses the row's keys and waits for Orca to say the row's text, once. "start" starts the program and waits for
# its window, titled as the row's text; "-" waits for more of what the row before made Orca say; "quiet" checks
# that Orca says nothing at all for as many seconds as the row's text gives.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# said.tsv has the words of Orca 43 (Debian 12); or_words TEXT gives a row's text as this Orca says it, as a
# pattern for what or_heard_since gives, where utterances are joined by tabs: a blank matches either.
# - a push button's role as AT-SPI words it in German: "Druckknopf" before AT-SPI 2.56, "Knopf" since (Debian 13);
#   the text takes either;
# - a window: its title and its role, "Rahmen", before Orca 51; its title alone since (Debian testing), as an
#   utterance of its own, so that "Wecker" is not found in "Wecker stellen Knopf".
orca_major=$(dpkg-query -W -f='${Version}' orca | cut -d. -f1)
or_words() {
    local text=${1//Druckknopf/(Druckk|K)nopf} tab=$'\t'
    text=${text// /[ $tab]}
    if ((orca_major >= 51)) && [[ $text == *"[ $tab]Rahmen" ]]; then
        text="(^|$tab)${text%"[ $tab]Rahmen"}($tab|\$)"
    fi
    printf '%s\n' "$text"
}

or_start
found=0
while IFS=$'\t' read -r program keys text; do
    [ "$program" = "$OR_PROGRAM" ] || continue
    found=1
    rw_step "$keys: \"$text\""
    [ "$keys" = "-" ] || before=$(or_lines)
    case $keys in
        start) or_start_program "$text" ;;
        -) ;;
        quiet)
            or_quiet 2
            before=$(or_lines)
            [[ $text =~ ^[0-9]+$ ]] || rw_fail "a quiet row gives its seconds, not \"$text\""
            sleep "$text"
            [ "$(or_lines)" = "$before" ] || rw_fail "Orca spoke by itself: $(or_said_since "$before" | tr '\n' '|')"
            continue
            ;;
        *)
            # shellcheck disable=SC2086 # one key a word
            or_keys $keys
            ;;
    esac
    or_expect "$before" "$(or_words "$text")"
done < <(grep -v '^#' "$(dirname "$0")/said.tsv")
((found)) || rw_fail "said.tsv has no row for $OR_PROGRAM"
echo "$OR_PROGRAM: Orca said all it should"
