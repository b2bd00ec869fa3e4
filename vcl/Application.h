// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace vcl {

// The start-up and end shared by every program: the application object, the platform's look, the main window
// shown and its messages dispatched until it is closed. The caller destroys the main window before this
// object.
class TApplication
{
public:
    TApplication(int &argc, char **argv);

    int Run(QWidget &mainWindow);

private:
    QApplication FApplication;
};

// Sets up what every window relies on, once: the error box as the report of every guarded handler, the
// substitutes for the fonts the layouts name, Enter pressing the focused button, a held key acting once, and
// Qt's own texts in German. Style and palette are left to the desktop. Tests call it too.
void SetUpPlatform();

// The application's title, shown on error boxes: see TitleFromPath.
QString ApplicationTitle();

// The program file's name without directory and extension, cut at its first full stop, with every letter
// after the first in lower case ("/usr/bin/LedClock.bin" gives "Ledclock").
QString TitleFromPath(const QString &path);

} // namespace vcl
