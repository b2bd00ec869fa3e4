// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Beep.h"

#include "vcl/SystemBell.h"
#include "vcl/ThemeBell.h"
#include "vcl/XBell.h"

#include <QGuiApplication>

#include <utility>

namespace vcl {

namespace {
std::function<void()> &BeepSink()
{
    static std::function<void()> sink;
    return sink;
}

// Rings the platform's bell for the window where one is heard; false where the sound theme's bell has to
// sound instead.
bool PlatformBellRung(const QWidget &window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return RingXBell(window);
    if (platform.startsWith(QLatin1String("wayland")))
        return RingSystemBell(window);
    return false;
}
} // namespace

void Beep(const QWidget &window)
{
    if (BeepSink())
        BeepSink()();
    else if (!PlatformBellRung(window))
        RingThemeBell();
}

void SetBeepSink(std::function<void()> sink)
{
    BeepSink() = std::move(sink);
}

} // namespace vcl
