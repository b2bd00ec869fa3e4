// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Button.h"

#include <QMouseEvent>

namespace vcl {

TButton::TButton(QWidget *parent) : QPushButton(parent) {}

void TButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    // Qt's buttons pass the other mouse buttons on to their parent; keeping them here also keeps their
    // release here.
    event->accept();
    Q_EMIT mouseDown();
}

void TButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    Q_EMIT mouseUp();
}

} // namespace vcl
