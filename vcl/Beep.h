// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace vcl {

// The system's default alert sound for the window (whose clock rings), once per call, one sound per call:
// the X bell where the desktop takes it over (XBell.h), the system bell where the Wayland compositor offers
// one (SystemBell.h), both rung for the window and played as their user set them (a sound, or a flash),
// else the desktop sound theme's bell through the sound server (ThemeBell.h), without waiting for it.
void Beep(const QWidget &window);

// Test seam: while a sink is set, beeps go to it instead of the bell. An empty sink restores the bell.
void SetBeepSink(std::function<void()> sink);

} // namespace vcl
