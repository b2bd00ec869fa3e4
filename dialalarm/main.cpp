// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialalarm/UAnalogWecker.h"
#include "vcl/Application.h"

// Runs the dial alarm window; the application object comes first because Qt widgets need one.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    dialalarm::TFAnalogWecker analogWecker;
    return application.Run(analogWecker);
}
