// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Controls.h"

#include "vcl/Accessible.h"

#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

#include <cmath>

namespace vcl {

namespace {
// Qt's own limit counts UTF-16 code units and so may keep half of a character; this one keeps whole
// characters.
class TCharacterLimit : public QValidator
{
public:
    TCharacterLimit(int limit, QObject *parent) : QValidator(parent), FLimit(limit) {}

    State validate(QString &input, int &caret) const override
    {
        QList<qsizetype> boundaries{0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        while (finder.toNextBoundary() != -1)
            boundaries.append(finder.position());
        const qsizetype excess = boundaries.size() - 1 - FLimit;
        if (excess <= 0)
            return Acceptable;
        // What was typed or pasted last ends at the caret: its characters that no longer fit go, as Qt's own
        // limit drops the rest of an insertion. A text set all at once keeps its beginning.
        const auto atCaret = std::upper_bound(boundaries.cbegin(), boundaries.cend(), caret) - 1;
        const qsizetype end = atCaret - boundaries.cbegin();
        if (end >= excess) {
            const qsizetype start = end - excess;
            input.remove(boundaries[start], boundaries[end] - boundaries[start]);
            caret = static_cast<int>(boundaries[start]);
        } else {
            input.truncate(boundaries[FLimit]);
            caret = static_cast<int>(std::min<qsizetype>(caret, input.size()));
        }
        return Acceptable;
    }

private:
    int FLimit;
};
} // namespace

namespace {
// Every blink of the caret lays the edit's whole text out again and draws it; past this many characters
// (about 0.15 % of a core while blinking, against 2 % for a full edit) the caret holds still.
constexpr int LongestBlinkingText = 1000;
} // namespace

// Qt's default bound of 32,767 code units stays: a valid number may be as long, with blanks or zeros before
// its digits, and an edit without a bound re-lays its whole text out on every caret blink, so that a huge
// paste keeps the program busy and large.
TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TEdit::UpdateCaretBlink);
}

TEdit::~TEdit()
{
    if (FCaretHeld)
        QGuiApplication::styleHints()->setCursorFlashTime(-1);
}

void TEdit::setCharacterLimit(int limit)
{
    FCharacterLimit = limit;
    delete validator();
    setValidator(limit > 0 ? new TCharacterLimit(limit, this) : nullptr);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
    UpdateCaretBlink();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    UpdateCaretBlink();
}

void TEdit::UpdateCaretBlink()
{
    // Only the edit with the focus blinks, so while it has the focus the application's flash time is in
    // effect its own: 0 holds the caret still, shown; -1 gives the desktop's setting back.
    const bool hold = hasFocus() && text().size() > LongestBlinkingText;
    if (hold == FCaretHeld)
        return;
    FCaretHeld = hold;
    QGuiApplication::styleHints()->setCursorFlashTime(hold ? 0 : -1);
}

void SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

namespace {
void UsePixelFont(QWidget *widget)
{
    QFont font = widget->font();
    if (font.pointSizeF() <= 0)
        return; // already in pixels, inherited from a parent done before it
    font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
    widget->setFont(font);
}

// The frame the layouts were designed with: a window's outer size is its client size and this much more.
// The real frame is not known before the window is first shown, and moving it then would show a jump.
constexpr QSize DesignedFrame{8, 27};

// Designed positions are logical pixels of a 96 dpi screen of some size; on a small screen, or at a device
// pixel ratio that makes a screen logically small, they may put a window partly off it. The window then moves
// in just as far as it must; one larger than the area keeps its top-left corner, and with it the caption, in.
QPoint InsideAvailableArea(const QWidget &window, QPoint position)
{
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.size() + DesignedFrame;
    return {std::max(area.left(), std::min(position.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(position.y(), area.bottom() + 1 - outer.height()))};
}
} // namespace

void UseDesignedLayout(QWidget *window, QPoint designedPosition)
{
    // A window to a screen reader, which reads its title; Qt would show a widget of a class it does not know
    // as a filler. A dialog is one already.
    if (!qobject_cast<QDialog *>(window))
        UseWindowRole(*window);
    UsePixelFont(window);
    // findChildren lists parents before their children, so inherited fonts are converted once, at the top.
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        UsePixelFont(child);
    window->move(InsideAvailableArea(*window, designedPosition));
}

} // namespace vcl
