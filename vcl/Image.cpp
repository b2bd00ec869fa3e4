// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Image.h"

#include "vcl/Accessible.h"

#include <QPainter>

#include <cmath>

namespace vcl {

namespace {
// Fills the pixels whose centres lie in the ellipse inscribed in the rectangle, one row at a time. Our own
// scan rather than the painter's, so that the disc is symmetric and touches all four sides: the outline is a
// disc of the pen's colour with the brush's disc, smaller by the pen's width, on top, wholly inside the
// rectangle.
void FillEllipse(QImage &picture, const QRect &bounds, const QColor &color)
{
    if (bounds.isEmpty())
        return;
    const int width = bounds.width();
    const double radiusX = width / 2.0;
    const double radiusY = bounds.height() / 2.0;
    // Counted outwards from the middle, so that each row is symmetric; the offsets of pixel centres from the
    // middle are multiples of a half, exact in a double, so mirrored rows are alike too.
    const double firstOffset = width % 2 == 0 ? 0.5 : 0.0;
    QPainter painter(&picture);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const double dy = (y + 0.5 - bounds.top() - radiusY) / radiusY;
        const double half = radiusX * std::sqrt(1.0 - dy * dy);
        const int n = static_cast<int>(std::floor(half + firstOffset)); // pixels on each side of the middle
        const int left = bounds.left() + width / 2 - n;
        const int right = bounds.left() + (width - 1) / 2 + n;
        if (left <= right)
            painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), color);
    }
}
} // namespace

TCanvas::TCanvas(QImage &picture, QWidget &view) : FPicture(picture), FView(view) {}

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = FPenPos;
    const QPoint to{x, y};
    {
        QPainter painter(&FPicture);
        painter.setPen(QPen(FPenColor, FPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(from, to);
    }
    FPenPos = to;
    // Only the band the line covers needs to reach the screen: a clock's tick then sends its hands, not
    // the whole face. Half a pen width on every side holds the band, whatever its slope.
    const int margin = FPenWidth / 2 + 1;
    Changed(QRect(FPenPos, from).normalized().adjusted(-margin, -margin, margin, margin));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect outer = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1);
    FillEllipse(FPicture, outer, FPenColor);
    FillEllipse(FPicture, outer.adjusted(FPenWidth, FPenWidth, -FPenWidth, -FPenWidth), FBrushColor);
    Changed(outer);
}

void TCanvas::Changed(const QRect &area)
{
    // One growing rectangle rather than a region of many: under a clip of one rectangle the raster engine
    // copies the picture straight, under a region of several it splits the copy across worker threads.
    FChanged |= area;
    FView.update(FChanged);
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    UseAccessibleRole(staticMetaObject, QAccessible::Graphic);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!FCanvas) {
        FPicture = QImage(size(), QImage::Format_RGB32);
        FPicture.fill(clWhite);
        FCanvas = std::make_unique<TCanvas>(FPicture, *this);
        UpdateOpaque();
        update();
    }
    return *FCanvas;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    if (FCanvas)
        FCanvas->FChanged = QRect();
    // The painter is clipped to the part asked for, so only that part is copied.
    QPainter painter(this);
    painter.drawImage(0, 0, FPicture);
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

void TImage::UpdateOpaque()
{
    // Where the picture covers the whole control, the parent need not paint beneath it.
    const bool covered = !FPicture.isNull() && FPicture.width() >= width() && FPicture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

} // namespace vcl
