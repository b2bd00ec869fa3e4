// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Controls.h"

#include <QFocusEvent>
#include <QLabel>

#include <cmath>

namespace vcl {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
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
} // namespace

void UseDesignedLayout(QWidget *window, QPoint designedPosition)
{
    UsePixelFont(window);
    // findChildren lists parents before their children, so inherited fonts are converted once, at the top.
    for (QWidget *child : window->findChildren<QWidget *>())
        UsePixelFont(child);
    window->move(designedPosition);
}

} // namespace vcl
