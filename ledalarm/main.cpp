// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledalarm/UWecker.h"
#include "vcl/Application.h"

// Runs the digital alarm clock; the window, declared last, is destroyed before the application.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    ledalarm::TFWecker fWecker;
    return application.Run(fWecker);
}
