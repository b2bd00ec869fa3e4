// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Random.h"

namespace vcl {

namespace {
std::uint32_t state = 0;
}

std::int32_t Random(std::int32_t range)
{
    state = state * 134775813u + 1u;
    // Widened first to keep the upper half: from state 0, range 100 draws 0, then 13477581400 /
    // 2^32, cut to 3.
    const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(range)} * state;
    return static_cast<std::int32_t>(product >> 32);
}

void SetRandSeed(std::uint32_t seed)
{
    state = seed;
}

} // namespace vcl
