// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// The system's default alert sound, once per call, one sound per call: the X bell where the desktop takes it
// over, the system bell where the Wayland compositor offers one (both played as their user set them: a sound,
// or a flash), else the desktop sound theme's bell through the sound server, without waiting for it: under
// X11 where the X server rings its own bell, and on Wayland where the compositor has no bell to offer.
void Beep();

// Test seam: while a sink is set, beeps go to it instead of the bell. An empty sink restores the bell.
void SetBeepSink(std::function<void()> sink);

} // namespace vcl
