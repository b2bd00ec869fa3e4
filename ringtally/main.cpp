// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ringtally/UModCounter.h"
#include "vcl/Application.h"

// Shows the modulo counter's window and runs the application until its loop returns.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    ringtally::TForm1 form1;
    return application.Run(form1);
}
