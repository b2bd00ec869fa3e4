// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "clockmodel/ClockInWords.h"

#include "clockmodel/UClock.h"

#include <QList>
#include <QStringView>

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

QString ClockInWords(const TClock &clock)
{
    // The clock's fields are below 60, so each reads the same signed.
    return TimeInWords(static_cast<std::int32_t>(clock.GetHours()),
                       static_cast<std::int32_t>(clock.GetMinutes()),
                       static_cast<std::int32_t>(clock.GetSeconds()));
}

QString AlarmInWords(const TAlarmClock &clock)
{
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    clock.GetAlarm(hour, minute);
    // Read back as the signed numbers they were typed as, as the digital alarm clock shows them.
    return QStringLiteral("Weckzeit ") +
           TimeInWords(static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minute));
}
