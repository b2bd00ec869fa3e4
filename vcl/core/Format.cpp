// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Format.h"

#include <QList>
#include <QStringView>

#include <array>
#include <cstddef>

namespace vcl {

QString TwoDigits(std::int32_t value)
{
    // By hand rather than through printf: a clock formats its fields at every tick, and the general
    // formatter costs some 2,000 instructions a call where this takes a few dozen besides the string.
    std::array<char16_t, 12> text{}; // a sign and ten digits at most
    std::size_t first = text.size();
    const bool negative = value < 0;
    // The magnitude in unsigned arithmetic, where that of the smallest number fits too.
    std::uint32_t rest =
        negative ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        text[--first] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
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

QString TimeInWords(std::int32_t hours, std::int32_t minutes)
{
    return QString::number(hours) + QStringLiteral(" Uhr ") + QString::number(minutes);
}

QString TimeInWords(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
{
    return TimeInWords(hours, minutes) + QStringLiteral(" und ") + QString::number(seconds) +
           (seconds == 1 ? QStringLiteral(" Sekunde") : QStringLiteral(" Sekunden"));
}

QString ShownTimeInWords(const QString &shown)
{
    const QList<QStringView> fields = QStringView(shown).split(u':');
    const auto number = [&fields](qsizetype i) { return fields.value(i).toInt(); };
    return fields.size() < 3 ? TimeInWords(number(0), number(1))
                             : TimeInWords(number(0), number(1), number(2));
}

} // namespace vcl
