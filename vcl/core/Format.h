// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

namespace vcl {

// A time field as the printf format "%2.2d" writes it: at least two digits, zero-padded, with a minus sign
// before the digits of a negative number ("07", "-05", "123").
QString TwoDigits(std::int32_t value);
// The same for an unsigned number, as the clock model's fields are: its decimal digits, with a "0" before a
// single one ("07", "59", "4294967295").
QString TwoDigits(std::uint32_t value);

} // namespace vcl
