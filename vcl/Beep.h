// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// The system's default alert sound, once per call, without waiting: the window system's bell where the
// platform has one (X11), else the desktop sound theme's bell through the sound server.
void Beep();

// Test seam: while a sink is set, beeps go to it instead of the bell. An empty sink restores the bell.
void SetBeepSink(std::function<void()> sink);

} // namespace vcl
