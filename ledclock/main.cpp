// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledclock/UDigitalUhr.h"
#include "vcl/Application.h"

// Starts the digital clock window under an application that outlives it, until the loop ends.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    ledclock::TFDigitalUhr fDigitalUhr;
    return application.Run(fDigitalUhr);
}
