#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# locale.sh DIR: compiles the German locale the screen-reader tests run in into DIR (for LOCPATH), from the
# sources of Debian's locales package, whatever locales the machine has built.
set -euo pipefail
mkdir -p "$1"
localedef --inputfile=de_DE --charmap=UTF-8 "$1/de_DE.UTF-8"
