// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPoint>

class QLabel;

namespace vcl {

// A single-line edit that selects its whole text whenever it gets the focus from the keyboard or the program,
// so that typing replaces what it holds. A click still places the caret.
// It holds at most 32,767 UTF-16 code units, as any Qt line edit: a longer paste is cut there. A layout may
// set a tighter characterLimit: that counts characters as a user sees them (an emoji or a letter with its
// accent is one), and what is typed or pasted beyond it is left out whole.
// Its caret blinks as the desktop sets, but holds still while the edit has the focus and more than 1,000
// characters: every blink lays the whole text out again.
class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int characterLimit READ characterLimit WRITE setCharacterLimit)

public:
    explicit TEdit(QWidget *parent = nullptr);
    ~TEdit() override;

    // 0 for no limit.
    int characterLimit() const { return FCharacterLimit; }
    void setCharacterLimit(int limit);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void UpdateCaretBlink();

    int FCharacterLimit = 0;
    // Whether this edit holds the application's caret still (see UpdateCaretBlink).
    bool FCaretHeld = false;
};

// Sets a label's caption; the label then takes the size of its text, growing to the right and down from its
// designed top-left corner.
void SetCaption(QLabel *label, const QString &caption);

// Finishes a window built from its stored layout: the fonts, stored in points, get the whole pixel heights of
// the 96 dpi screen the layouts were made for (8 pt is 11 pixels, whatever this screen's resolution), and the
// window is placed at its designed screen position (the outer top-left corner), moved in as far as needed to
// lie inside the screen's available area. The window's class, unless it is a dialog, becomes a window to
// screen readers.
void UseDesignedLayout(QWidget *window, QPoint designedPosition);

} // namespace vcl
