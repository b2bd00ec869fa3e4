// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "dialalarm/UAnalogWecker.h"
#include "dialclock/UAnalogUhr.h"
#include "ledalarm/UWecker.h"
#include "ledclock/UDigitalUhr.h"
#include "ringtally/UModCounter.h"
#include "shapedraw/UZeichnen.h"
#include "tickclock/UEinfUhr.h"
#include "timedialog/UDialog.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// The names MakeWindow knows: the programs, in their order, then the time-entry dialog's.
inline QStringList AllWindows()
{
    return {QStringLiteral("ringtally"), QStringLiteral("tickclock"), QStringLiteral("ledclock"),
            QStringLiteral("ledalarm"),  QStringLiteral("dialclock"), QStringLiteral("dialalarm"),
            QStringLiteral("shapedraw"), QStringLiteral("timedialog")};
}

// Every window with its stored layout, by the program that shows it; any other name gives the time-entry
// dialog. For the tests that walk all windows alike (a test linking this links every window's library).
inline std::unique_ptr<QWidget> MakeWindow(const QString &program)
{
    if (program == u"ringtally")
        return std::make_unique<ringtally::TForm1>();
    if (program == u"tickclock")
        return std::make_unique<tickclock::TForm1>();
    if (program == u"ledclock")
        return std::make_unique<ledclock::TFDigitalUhr>();
    if (program == u"ledalarm")
        return std::make_unique<ledalarm::TFWecker>();
    if (program == u"dialclock")
        return std::make_unique<dialclock::TFAnalogUhr>();
    if (program == u"dialalarm")
        return std::make_unique<dialalarm::TFAnalogWecker>();
    if (program == u"shapedraw")
        return std::make_unique<shapedraw::TForm1>();
    return std::make_unique<TDialog>(nullptr);
}
