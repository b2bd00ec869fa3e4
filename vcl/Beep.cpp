// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Beep.h"

#include <QApplication>

namespace vcl {

namespace {
std::function<void()> &BeepSink()
{
    static std::function<void()> sink;
    return sink;
}
} // namespace

void Beep()
{
    if (BeepSink())
        BeepSink()();
    else
        QApplication::beep();
}

void SetBeepSink(std::function<void()> sink)
{
    BeepSink() = std::move(sink);
}

} // namespace vcl
