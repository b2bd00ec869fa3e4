// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

struct QMetaObject;

namespace vcl {

// Gives every widget of exactly the class `type` the role `role` for screen readers, in place of the
// anonymous pane Qt makes of a widget it does not know. Its name and description are the widget's accessible
// ones.
void UseAccessibleRole(const QMetaObject &type, QAccessible::Role role);

// Makes `window`, and every widget of its class, a window to screen readers, even where Qt has already made
// its interface, as it may when the layout sets the title.
void UseWindowRole(QWidget &window);

// Gives `control` a name for screen readers that `name` works out whenever a reader asks for it: for a name
// that changes as often as a clock's time, nothing is worked out while no reader listens. The control's
// class, or a class it derives from, has its role from UseAccessibleRole. Call it before the control is first
// shown, and NameChanged at every change.
void UseWorkedOutName(QWidget &control, std::function<QString()> name);
// Tells listening readers that the worked-out name of `control` has changed; they then ask for it.
void NameChanged(QWidget &control);

// Keeps `control` from screen readers: a mark the eye needs beside controls that a reader names anyway (the
// colons between the edits of a time), which a reader's review of the window would read as an item of its
// own. Call it before the control is first shown.
void HideFromReaders(QWidget &control);

// Tells a screen reader the result of an action, once. It becomes the description of `control`, the control
// that has the keyboard focus or takes it next, until the focus leaves it: a reader speaks the description
// with a control that takes the focus, and a result kept after that would be read later as if it were news.
// Where `control` has the focus already, the result is also shown as a notice of the window, which a reader
// speaks as it appears; readers are not told of the description's change, so the result is spoken once.
void Tell(QWidget &control, const QString &result);

// Tells a screen reader the result of a dialog that is closing, through `control`, which the focus returns
// to: only as its description, which a reader speaks with the control as the focus comes back. Qt may have
// given the control the focus already while the reader has yet to hear of it, and a notice would be heard
// twice.
void TellOnReturn(QWidget &control, const QString &result);

// The notice of a window through which Tell speaks: a control of no size, seen by screen readers alone.
class TNotice : public QWidget
{
    Q_OBJECT

public:
    explicit TNotice(QWidget *window);

    void Show(const QString &text);
};

} // namespace vcl
