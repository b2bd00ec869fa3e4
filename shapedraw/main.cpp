// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "shapedraw/UZeichnen.h"
#include "vcl/Application.h"

// Opens the drawing window and hands the application's result to the caller of the program.
int main(int argc, char *argv[])
{
    vcl::TApplication application(argc, argv);
    shapedraw::TForm1 form1;
    return application.Run(form1);
}
