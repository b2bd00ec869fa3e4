// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Format.h"

#include <array>
#include <cstddef>

namespace vcl {

namespace {
QString TwoDigits(std::uint32_t magnitude, bool negative)
{
    std::array<char16_t, 12> text{}; // a sign and ten digits at most
    std::size_t first = text.size();
    do {
        text[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (first == text.size() - 1)
        text[--first] = u'0';
    if (negative)
        text[--first] = u'-';
    return QString(
        reinterpret_cast<const QChar *>(
            text.data() +
            first), // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): QChar is one UTF-16 unit
        static_cast<qsizetype>(text.size() - first));
}
} // namespace

QString TwoDigits(std::int32_t value)
{
    // The magnitude in unsigned arithmetic, where that of the smallest number fits too.
    const bool negative = value < 0;
    return TwoDigits(negative ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value),
                     negative);
}

QString TwoDigits(std::uint32_t value)
{
    return TwoDigits(value, false);
}

} // namespace vcl
