// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace vcl {

// On Qt's X11 platform, where the desktop takes the X bell over and plays it as its user set it (a sound, or
// a flash of the window that rang), rings XKB's bell for the window. False where the desktop leaves the bell
// to the X server, which almost no computer can sound: the sound theme's bell has to sound instead.
bool RingXBell(const QWidget &window);

} // namespace vcl
