// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

namespace vcl {

// Draws into a picture with a pen (colour, width) and a brush (colour), never antialiased, so that the same
// figure drawn twice covers exactly the same pixels: drawing a line again in the colour beneath removes it.
// Coordinates are pixels of the picture, x to the right and y downwards; what falls outside is cut off.
class TCanvas
{
public:
    TCanvas(QImage &picture, QWidget &view);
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
    friend class TImage;
    void Changed(const QRect &area);

    QImage &FPicture;
    QWidget &FView;
    // What was drawn since the view last painted, as one rectangle: see Changed.
    QRect FChanged;
    QColor FPenColor = clBlack;
    int FPenWidth = 1;
    QColor FBrushColor = clWhite;
    QPoint FPenPos;
};

// An image control: no picture at first, so the parent's background shows through; the first use of the
// canvas gives it a white picture of the control's size at that moment. The picture is kept and shown at the
// top-left corner, unscaled, on every repaint; drawing asks for a repaint, which comes when the event loop is
// next idle, so a handler's whole drawing appears at once.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    TCanvas &Canvas();
    // Null until the canvas is first used.
    const QImage &Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateOpaque();

    QImage FPicture;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace vcl
