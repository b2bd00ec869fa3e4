// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

namespace vcl {

class TPicture;

// Draws into a picture with a pen (colour, width) and a brush (colour), never antialiased, so that the same
// figure drawn twice covers exactly the same pixels: drawing a line again in the colour beneath removes it.
// Coordinates and pen widths are logical pixels of the control, x to the right and y downwards; what falls
// outside is cut off. On a screen of device pixel ratio r the picture holds r x r device pixels for each
// logical one, and every figure is mapped to whole device pixels by the same arithmetic each time, so it is
// drawn at the screen's resolution and still covers the same pixels whenever it is drawn. At ratio 1 the
// mapping changes nothing.
class TCanvas
{
public:
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    QColor penColor() const { return FPenColor; }
    void setPenColor(const QColor &color) { FPenColor = color; }
    int penWidth() const { return FPenWidth; }
    void setPenWidth(int width) { FPenWidth = width; }
    QColor brushColor() const { return FBrushColor; }
    void setBrushColor(const QColor &color) { FBrushColor = color; }
    QPoint penPos() const { return FPenPos; }

    void MoveTo(int x, int y);
    // A straight line from the pen position to (x, y), which becomes the new pen position. The line has flat
    // ends: a band as wide as the pen that stops at the two points.
    void LineTo(int x, int y);
    // The ellipse inscribed in the rectangle, filled with the brush and outlined with the pen inside the
    // rectangle. The right and bottom edge are not part of the rectangle: from x to x + 50 is 50 pixels wide.
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    friend class TPicture;
    explicit TCanvas(TPicture &picture) : FPicture(picture) {}

    TPicture &FPicture;
    QColor FPenColor = clBlack;
    int FPenWidth = 1;
    QColor FBrushColor = clWhite;
    QPoint FPenPos;
};

// An image control: no picture at first, so the parent's background shows through; the first use of the
// canvas gives it a white picture of the control's size at that moment, in device pixels of the screen's
// ratio at that moment. The picture is kept and shown at the top-left corner, one picture pixel on one device
// pixel, on every repaint. Drawing sends nothing at once: when the event loop next takes over, once the
// handler's whole drawing is done, the box that holds the pixels it changed is repainted there and then (not
// queued for yet another turn of the loop), so it appears at once and a line drawn over and drawn again in
// place costs the screen nothing.
//
// A picture is never cleared, so at another ratio it cannot be redrawn from itself: the owner that keeps what
// it drew gives SetRedraw a routine that draws it all again. When the control is then shown at a ratio other
// than the picture's (moved to another screen, or first shown on one), the picture is made again, white, at
// the new ratio, with a fresh canvas, and that routine draws into it before it is shown. Without one, the
// picture keeps its ratio and the platform scales it.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    TCanvas &Canvas();
    // Null until the canvas is first used. In device pixels: Ratio() times the control's size at first use,
    // rounded up.
    const QImage &Picture() const;
    // Device pixels per logical pixel of the picture: the ratio at first use, or at the last drawing again;
    // 1 before.
    qreal Ratio() const;
    // The picture's size in logical pixels: the control's size at first use. Empty before.
    QSize PictureSize() const;
    void SetRedraw(std::function<void()> redraw);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateOpaque();

    std::unique_ptr<TPicture> FPicture;
};

} // namespace vcl
