#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# shapedraw in a real window: the picture shows the window's background until the first click, then white,
# and the first four circles, from either button, sit at the generator's first corners: (0, 5), (241, 34),
# (76, 113) and (89, 27) of the picture, 50 pixels wide, the second cut off at the picture's right edge.
source "$(dirname "$0")/lib.sh"

BLUE=0000FF WHITE=FFFFFF
LAYOUT=shapedraw/UZeichnen.ui
read -r PICTURE_X PICTURE_Y _ _ <<<"$(rw_ui_rect $LAYOUT Image)"
# A point of the picture in client coordinates.
at() { echo "$((PICTURE_X + $1)),$((PICTURE_Y + $2))"; }
kreis() { rw_press "$RW_WIN" $LAYOUT BKreis; }
ellipse() { rw_press "$RW_WIN" $LAYOUT BEllipse; }

rw_start_xvfb
rw_start shapedraw "Form1"

rw_step "window"
rw_check_window "$RW_WIN" "Form1" 281 248

rw_step "before the first click the picture shows the window's background"
background=$(rw_pixels "$RW_WIN" 5,5)
[ "$background" != $WHITE ] || rw_fail "the window's background is white"
rw_expect_pixels "$RW_WIN" "$background $background" "$(at 140 84)" "$(at 5 5)"

rw_step "first circle, from Kreis, at (0, 5)"
kreis
# Centre, left and top edge, the corner outside the circle, just below it, and far from it.
rw_expect_pixels "$RW_WIN" "$BLUE $BLUE $BLUE $WHITE $WHITE $WHITE" \
    "$(at 25 30)" "$(at 0 30)" "$(at 25 5)" "$(at 2 7)" "$(at 25 55)" "$(at 140 84)"

rw_step "second circle, from Ellipse, at (241, 34), cut off at the right edge"
ellipse
rw_expect_pixels "$RW_WIN" "$BLUE $BLUE $WHITE $WHITE" \
    "$(at 266 59)" "$(at 280 59)" "$(at 241 35)" "$(at 266 33)"

rw_step "third and fourth circles at (76, 113) and (89, 27); the first ones stay"
kreis
ellipse
rw_expect_pixels "$RW_WIN" "$BLUE $BLUE $WHITE $BLUE $BLUE $BLUE" \
    "$(at 101 138)" "$(at 101 113)" "$(at 101 112)" "$(at 114 52)" "$(at 25 30)" "$(at 266 59)"
rw_close_program
echo "shapedraw: all checks passed"
