// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Plays the desktop sound theme's bell through the sound server (libcanberra), without waiting for it: the
// beep where the platform has no bell that is heard. Beeps that come while one is still being started merge
// with it. Without a sound server, or without the sound in the theme, the bell stays silent and says so once.
void RingThemeBell();

// Test seam: returns once the bell has dealt with every ring so far, played, merged or given up on.
void WaitForThemeBell();

} // namespace vcl
