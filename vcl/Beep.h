// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// The system's default alert sound (the window system's bell), once per call, without waiting.
void Beep();

// Test seam: while a sink is set, beeps go to it instead of the bell. An empty sink restores the bell.
void SetBeepSink(std::function<void()> sink);

} // namespace vcl
