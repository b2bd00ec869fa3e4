// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vcl {

// The platform's pseudo-random numbers: a 32-bit linear congruential generator whose state is 0 at start and
// is never seeded from the clock, so every run draws the same sequence. Each draw first advances the state
// s := s * 134775813 + 1 (mod 2^32) and then returns the upper half of the 64-bit product range * s, a number
// from 0 to range - 1 for a positive range.
std::int32_t Random(std::int32_t range);

// Test seam: sets the generator's state; 0 restarts the sequence as a new run would.
void SetRandSeed(std::uint32_t seed);

} // namespace vcl
