// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

// A run of pixels that a figure wrote: in row y, from first to last, both included, in device pixels.
struct TRun
{
    int y;
    int first;
    int last;
};

// Draws into a picture with a pen (colour, width) and a brush (colour), never antialiased, so that the same
// figure drawn twice covers exactly the same pixels: drawing a line again in the colour beneath removes it.
// The figures are scanned row by row and written straight into the picture's pixels: a pixel belongs to a
// figure when its centre lies inside it.
// Coordinates and pen widths are logical pixels of the control, x to the right and y downwards; what falls
// outside is cut off. On a screen of device pixel ratio r the picture holds r x r device pixels for each
// logical one, and every figure is mapped to whole device pixels by the same arithmetic each time, so it is
// drawn at the screen's resolution and still covers the same pixels whenever it is drawn. At ratio 1 the
// mapping changes nothing.
class TCanvas
{
public:
    TCanvas(QImage &picture, QWidget &view, qreal ratio);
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
    int DeviceWidth(int width) const;
    QPoint DevicePoint(QPoint point, int deviceWidth, bool oddWidth) const;
    int DeviceEdge(int x) const;
    // After a figure: what it wrote waits to be sent.
    void Drawn();
    // Sends the screen one box: the one that holds every pixel the figures since the last call changed.
    void SendChanges();
    // The picture as it now stands is what the screen shows or has been asked to show in full.
    void Shown();
    // The next send shows the whole picture, whatever was drawn: for a new picture, or after more figures
    // than are worth looking through.
    void ShowWhole();
    // A fresh canvas at another ratio, for a picture made again: the default pen and brush.
    void Restart(qreal ratio);

    QImage &FPicture;
    QWidget &FView;
    qreal FRatio;
    // What the screen was last asked to show, so that a figure drawn over with what lay beneath it (a hand
    // erased and drawn again where it was) sends nothing; null until the first picture is sent whole.
    QImage FShown;
    bool FSendWhole = false;
    // The runs the figures wrote since the changes were last sent; they keep their storage from tick to tick.
    std::vector<TRun> FRuns;
    QTimer FSend;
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
    qreal Ratio() const { return FRatio; }
    // The picture's size in logical pixels: the control's size at first use. Empty before.
    QSize PictureSize() const { return FSize; }
    void SetRedraw(std::function<void()> redraw) { FRedraw = std::move(redraw); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateOpaque();
    void MakePicture(qreal ratio);

    QImage FPicture;
    qreal FRatio = 1;
    QSize FSize;
    std::unique_ptr<TCanvas> FCanvas;
    std::function<void()> FRedraw;
};

} // namespace vcl
