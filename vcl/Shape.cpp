// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Shape.h"

#include "vcl/Accessible.h"

#include <QPainter>

#include <algorithm>

namespace vcl {

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    UseAccessibleRole(staticMetaObject, QAccessible::Graphic);
}

void TShape::setBrushColor(const QColor &color)
{
    FBrushColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    const int side = std::min(width(), height());
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(FBrushColor);
    // Without antialiasing, Qt's outline covers the rectangle's right and bottom edges too, so a square one
    // pixel smaller than the side fills exactly `side` pixels.
    painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side - 1, side - 1);
}

} // namespace vcl
