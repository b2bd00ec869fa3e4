// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Image.h"

#include "vcl/Accessible.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vcl {

namespace {
// A tick draws a few figures; more pile up only while the event loop is held up, and then into the last one.
constexpr std::size_t MaxDrawn = 16;

// A 32-bit picture's pixels, row after row, `stride` pixels apart.
struct TPixels
{
    explicit TPixels(const QImage &picture)
        : bits(reinterpret_cast<const QRgb *>(picture.constBits())), stride(picture.bytesPerLine() / 4)
    {}
    const QRgb *Row(int y) const { return bits + static_cast<qsizetype>(y) * stride; }
    const QRgb *bits;
    qsizetype stride;
};

bool Alike(const QRgb *a, const QRgb *b, int from, int to)
{
    return from >= to ||
           std::memcmp(a + from, b + from, static_cast<std::size_t>(to - from) * sizeof(QRgb)) == 0;
}

// Widens `box` (left, top, right, bottom; empty while right < left) to hold every pixel of `area` where the
// two pictures of one size differ. Rows that are alike are passed over whole; in a row that differs only the
// pixels outside the box so far are looked at, as only they can widen it.
void AddDifferences(const TPixels &now, const TPixels &before, const QRect &area, int (&box)[4])
{
    auto &[left, top, right, bottom] = box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *a = now.Row(y);
        const QRgb *b = before.Row(y);
        if (Alike(a, b, area.left(), area.right() + 1))
            continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        const int leftEnd = right < left ? area.right() + 1 : std::min(left, area.right() + 1);
        if (!Alike(a, b, area.left(), leftEnd)) {
            int x = area.left();
            while (a[x] == b[x])
                ++x;
            left = x;
        }
        const int rightEnd = right < left ? area.left() - 1 : std::max(right, area.left() - 1);
        if (!Alike(a, b, rightEnd + 1, area.right() + 1)) {
            int x = area.right();
            while (a[x] == b[x])
                --x;
            right = x;
        }
    }
}

// Fills the pixels whose centres lie in the ellipse inscribed in the rectangle, one row at a time. Our own
// scan rather than the painter's, so that the disc is symmetric and touches all four sides: the outline is a
// disc of the pen's colour with the brush's disc, smaller by the pen's width, on top, wholly inside the
// rectangle.
void FillEllipse(QPainter &painter, const QRect &bounds, const QColor &color)
{
    if (bounds.isEmpty())
        return;
    const int width = bounds.width();
    const double radiusX = width / 2.0;
    const double radiusY = bounds.height() / 2.0;
    // Counted outwards from the middle, so that each row is symmetric; the offsets of pixel centres from the
    // middle are multiples of a half, exact in a double, so mirrored rows are alike too.
    const double firstOffset = width % 2 == 0 ? 0.5 : 0.0;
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

TCanvas::TCanvas(QImage &picture, QWidget &view, qreal ratio) : FPicture(picture), FView(view), FRatio(ratio)
{
    FSend.setSingleShot(true);
    FSend.setInterval(0);
    QObject::connect(&FSend, &QTimer::timeout, &FView, [this] { SendChanges(); });
}

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = FPenPos;
    const QPoint to{x, y};
    const int width = DeviceWidth(FPenWidth);
    const bool odd = FPenWidth % 2 != 0;
    const QPoint deviceFrom = DevicePoint(from, width, odd);
    const QPoint deviceTo = DevicePoint(to, width, odd);
    QPainter &painter = Painter();
    // The painter keeps its pen from line to line: a new one only where the colour or the width changes,
    // or on a new painter, whose own pen has square ends.
    const QPen &pen = painter.pen();
    if (pen.color() != FPenColor || pen.width() != width || pen.capStyle() != Qt::FlatCap)
        painter.setPen(QPen(FPenColor, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(deviceFrom, deviceTo);
    FPenPos = to;
    // Only the band the line covers can have changed. Half a pen width on every side holds the band,
    // whatever its slope.
    const int margin = width / 2 + 1;
    Changed(QRect(deviceTo, deviceFrom).normalized().adjusted(-margin, -margin, margin, margin));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect outer = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1);
    // Edges map to edges, so the disc fills the same share of the picture at every ratio; the ring is as many
    // device pixels wide as a line of the pen, on all four sides alike.
    const QRect device(QPoint(DeviceEdge(outer.left()), DeviceEdge(outer.top())),
                       QPoint(DeviceEdge(outer.right() + 1) - 1, DeviceEdge(outer.bottom() + 1) - 1));
    const int width = DeviceWidth(FPenWidth);
    FillEllipse(Painter(), device, FPenColor);
    FillEllipse(Painter(), device.adjusted(width, width, -width, -width), FBrushColor);
    Changed(device);
}

QPainter &TCanvas::Painter()
{
    // Opened at the first figure and kept until the picture is read, copied or made anew: a tick's hands are
    // drawn through one painter, not one each, and a repaint, which only copies from the picture, leaves it
    // open for the next tick.
    if (!FPainter)
        FPainter.emplace(&FPicture);
    return *FPainter;
}

void TCanvas::Finish()
{
    FPainter.reset();
}

int TCanvas::DeviceWidth(int width) const
{
    return static_cast<int>(std::lround(width * FRatio));
}

QPoint TCanvas::DevicePoint(QPoint point, int deviceWidth, bool oddWidth) const
{
    // Drawn without antialiasing, a line of odd width covers the row (or column) of pixels its coordinate
    // names, while one of even width lies across the edge before it: the centre of an odd one is really half
    // a pixel further on. That centre is scaled, then snapped to the nearest place where a band of the
    // device width has whole pixels on both sides: a pixel's coordinate for an odd device width, an edge
    // between two pixels for an even one.
    const qreal shift = oddWidth ? 0.5 : 0.0;
    const auto map = [&](int u) {
        const qreal centre = (u + shift) * FRatio;
        return static_cast<int>(std::floor(deviceWidth % 2 != 0 ? centre : centre + 0.5));
    };
    return {map(point.x()), map(point.y())};
}

int TCanvas::DeviceEdge(int x) const
{
    return static_cast<int>(std::floor(x * FRatio + 0.5));
}

void TCanvas::Changed(const QRect &deviceArea)
{
    if (FQuiet)
        return;
    const QRect area = deviceArea & FPicture.rect();
    // A figure inside a rectangle drawn into since the changes were last sent (a hand drawn over and drawn
    // anew at the same angle) adds nothing to look at.
    if (area.isEmpty() ||
        std::any_of(FDrawn.cbegin(), FDrawn.cend(), [&](const QRect &drawn) { return drawn.contains(area); }))
        return;
    // The first figure since then: the changes are sent once the handler has drawn all of its figures and
    // the event loop takes over.
    if (FDrawn.empty())
        FSend.start();
    if (FDrawn.size() < MaxDrawn)
        FDrawn.push_back(area);
    else
        FDrawn.back() |= area;
}

void TCanvas::SendChanges()
{
    if (FShown.isNull()) {
        Shown();
        FView.update();
        return;
    }
    // Only where figures were drawn can the picture differ from what the screen shows.
    int box[4] = {FPicture.width(), FPicture.height(), -1, -1};
    for (const QRect &drawn : FDrawn)
        AddDifferences(TPixels(FPicture), TPixels(FShown), drawn, box);
    FDrawn.clear();
    const QRect changed(QPoint(box[0], box[1]), QPoint(box[2], box[3]));
    if (changed.isEmpty())
        return;
    const TPixels from(FPicture);
    // FShown is a copy of its own, never shared, so asking for its bits copies nothing.
    auto *const shown = reinterpret_cast<QRgb *>(FShown.bits()); // clazy:exclude=detaching-member
    const qsizetype stride = FShown.bytesPerLine() / 4;
    const auto bytes = static_cast<std::size_t>(changed.width()) * sizeof(QRgb);
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(shown + y * stride + changed.left(), from.Row(y) + changed.left(), bytes);
    // In logical pixels, rounded outwards.
    FView.repaint(QRect(QPoint(static_cast<int>(std::floor(changed.left() / FRatio)),
                               static_cast<int>(std::floor(changed.top() / FRatio))),
                        QPoint(static_cast<int>(std::ceil((changed.right() + 1) / FRatio)) - 1,
                               static_cast<int>(std::ceil((changed.bottom() + 1) / FRatio)) - 1)));
}

void TCanvas::ShowWhole()
{
    FShown = QImage();
    FDrawn.clear();
    FSend.start();
}

void TCanvas::Shown()
{
    // A copy of its own: the canvas's painter may still be drawing on the picture.
    FShown = FPicture.copy();
    FDrawn.clear();
}

void TCanvas::Restart(qreal ratio)
{
    FRatio = ratio;
    FPenColor = clBlack;
    FPenWidth = 1;
    FBrushColor = clWhite;
    FPenPos = {};
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    UseAccessibleRole(staticMetaObject, QAccessible::Graphic);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!FCanvas) {
        FSize = size();
        MakePicture(devicePixelRatioF());
        FCanvas = std::make_unique<TCanvas>(FPicture, *this, FRatio);
        FCanvas->ShowWhole();
    }
    return *FCanvas;
}

const QImage &TImage::Picture() const
{
    // Whoever reads or copies the picture gets it with all drawing done, and a copy is never painted on.
    if (FCanvas)
        FCanvas->Finish();
    return FPicture;
}

void TImage::MakePicture(qreal ratio)
{
    if (FCanvas)
        FCanvas->Finish();
    FRatio = ratio;
    FPicture = QImage(static_cast<int>(std::ceil(FSize.width() * FRatio)),
                      static_cast<int>(std::ceil(FSize.height() * FRatio)), QImage::Format_RGB32);
    FPicture.fill(clWhite);
    UpdateOpaque();
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (FPicture.isNull())
        return;
    if (const qreal ratio = devicePixelRatioF(); ratio != FRatio && FRedraw) {
        MakePicture(ratio);
        FCanvas->Restart(ratio);
        FCanvas->FQuiet = true;
        FRedraw();
        FCanvas->Finish();
        FCanvas->FQuiet = false;
        FCanvas->Shown();
        // All of the new picture must reach the screen, not only the part this repaint was asked for.
        if (!(QRegion(rect()) - event->region()).isEmpty())
            update();
    }
    // One rectangle at a time: under a clip of one rectangle the raster engine copies the picture straight,
    // under a region of several it splits the copy across worker threads. The clip only narrows the part
    // asked for, which Qt has already mapped to device pixels; at a fractional ratio a rectangle's edges
    // may map to other device pixels than Qt's own rounding gives, so there the clip reaches a logical pixel
    // further and leaves the cut to Qt's. The picture's logical size is its device size over the ratio, so
    // each of its pixels lands on one device pixel.
    QPainter painter(this);
    const QRectF whole(QPointF(0, 0), QSizeF(FPicture.size()) / FRatio);
    const int reach = FRatio == std::floor(FRatio) ? 0 : 1;
    for (const QRect &part : event->region()) {
        painter.setClipRect(part.adjusted(-reach, -reach, reach, reach));
        painter.drawImage(whole, FPicture);
    }
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

void TImage::UpdateOpaque()
{
    // Where the picture covers the whole control, the parent need not paint beneath it.
    const QSizeF picture = QSizeF(FPicture.size()) / FRatio;
    const bool covered = !FPicture.isNull() && picture.width() >= width() && picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

} // namespace vcl
