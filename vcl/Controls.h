// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPoint>

class QLabel;

namespace vcl {

// A single-line edit that selects its whole text whenever it gets the focus from the keyboard or the program,
// so that typing replaces what it holds. A click still places the caret.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Sets a label's caption; the label then takes the size of its text, growing to the right and down from its
// designed top-left corner.
void SetCaption(QLabel *label, const QString &caption);

// Finishes a window built from its stored layout: the fonts, stored in points, get the whole pixel heights of
// the 96 dpi screen the layouts were made for (8 pt is 11 pixels, whatever this screen's resolution), and the
// window is placed at its designed screen position (the outer top-left corner).
void UseDesignedLayout(QWidget *window, QPoint designedPosition);

} // namespace vcl
