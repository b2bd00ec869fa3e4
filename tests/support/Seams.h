// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Beep.h"
#include "vcl/ErrorReport.h"
#include "vcl/core/Timer.h"

#include <QStringList>

// Scoped test seams: each captures or drives one piece of the platform for the life of the object.

// Error reports land here instead of in a blocking box.
struct TErrorLog
{
    TErrorLog()
    {
        vcl::SetErrorSink([this](const QString &title, const QString &text) {
            titles.append(title);
            texts.append(text);
        });
    }
    ~TErrorLog() { vcl::SetErrorSink({}); }
    TErrorLog(const TErrorLog &) = delete;
    TErrorLog &operator=(const TErrorLog &) = delete;

    QStringList titles;
    QStringList texts;
};

// Beeps are counted instead of sounded.
struct TBeepCounter
{
    TBeepCounter()
    {
        vcl::SetBeepSink([this] { ++count; });
    }
    ~TBeepCounter() { vcl::SetBeepSink({}); }
    TBeepCounter(const TBeepCounter &) = delete;
    TBeepCounter &operator=(const TBeepCounter &) = delete;

    int count = 0;
};

// No timer fires by itself; Elapse stands in for the message loop, one interval at a time.
struct TManualTimers
{
    TManualTimers() { vcl::TTimer::SetManualDelivery(true); }
    ~TManualTimers() { vcl::TTimer::SetManualDelivery(false); }
    TManualTimers(const TManualTimers &) = delete;
    TManualTimers &operator=(const TManualTimers &) = delete;

    static void Elapse(int intervals = 1)
    {
        for (int i = 0; i < intervals; ++i)
            vcl::TTimer::DeliverToEnabled();
    }
};
