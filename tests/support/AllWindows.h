// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramTable.h"
#include "timedialog/UDialog.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

// The windows of the tests that walk all windows alike (a test linking allwindows links every window's
// library): each program's, by its name in the table of the programs, and the time-entry dialog's, by the
// name "timedialog".

// The names MakeWindow knows: the programs, in their order, then the time-entry dialog's.
inline QStringList AllWindows()
{
    QStringList names;
    std::ranges::transform(Programs(), std::back_inserter(names),
                           [](const TProgram &program) { return QString::fromLatin1(program.name); });
    names.append(QStringLiteral("timedialog"));
    return names;
}

// Every window with its stored layout, by the program that shows it; any other name gives the time-entry
// dialog.
inline std::unique_ptr<QWidget> MakeWindow(const QString &name)
{
    const std::vector<TProgram> &programs = Programs();
    const auto program = std::find_if(programs.cbegin(), programs.cend(), [&name](const TProgram &each) {
        return name == QLatin1String(each.name);
    });
    return program != programs.cend() ? program->make() : std::make_unique<TDialog>(nullptr);
}
