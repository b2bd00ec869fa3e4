// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Driving a window's controls by name, as a user would.

// The control of that name and kind, or null.
template <typename Control>
Control *Find(const QWidget &window, const char *name)
{
    return window.findChild<Control *>(QString::fromLatin1(name));
}

// Left-clicks the button of that name.
inline void Click(const QWidget &window, const char *name)
{
    QTest::mouseClick(Find<QAbstractButton>(window, name), Qt::LeftButton);
}

// Replaces the text of the edit of that name by typing, keystroke by keystroke.
inline void Type(const QWidget &window, const char *name, const QString &text)
{
    QLineEdit *edit = Find<QLineEdit>(window, name);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Shows a window and waits until it is on the (offscreen) screen.
inline bool ShowAndWait(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
