// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Format.h"

namespace vcl {

QString TwoDigits(std::int32_t value)
{
    return QString::asprintf("%2.2d", value);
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

} // namespace vcl
