// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

namespace vcl {

// The whole-number entry of every window. Accepts optional leading blanks, one optional sign, and then either
// decimal digits whose value fits a signed 32-bit integer, or after a prefix "$", "x", "X", "0x" or "0X"
// hexadecimal digits (at most eight significant) read as a 32-bit two's-complement value. Nothing may follow
// the digits. Anything else throws EConvertError "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(const QString &text);

} // namespace vcl
