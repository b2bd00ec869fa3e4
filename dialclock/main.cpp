// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialclock/UAnalogUhr.h"
#include "vcl/Application.h"

// Opens the analog clock window and gives the event loop's result back as exit code.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    dialclock::TFAnalogUhr analogUhr;
    return application.Run(analogUhr);
}
