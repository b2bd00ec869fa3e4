// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// How long vcl::Beep holds up its caller, on the platform Qt is started on: beeps once a second for a window
// it shows, as an alarm minute does, from the event loop, and prints the first call's time (which starts the
// bell and its context) and the median and slowest of the rest, in microseconds.
#include "vcl/Beep.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    constexpr std::size_t beeps = 10;
    std::vector<double> micros;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &application, [&micros, &window] {
        const auto start = std::chrono::steady_clock::now();
        vcl::Beep(window);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (micros.size() == beeps)
            QApplication::quit();
    });
    timer.start(1000);
    QApplication::exec();
    std::vector<double> rest(micros.begin() + 1, micros.end());
    std::sort(rest.begin(), rest.end());
    std::printf("platform=%s\nfirst_us=%.0f\nmedian_us=%.0f\nmax_us=%.0f\n",
                qPrintable(QGuiApplication::platformName()), micros.front(), rest[rest.size() / 2],
                rest.back());
    return 0;
}
