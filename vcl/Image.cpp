// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Image.h"

#include "vcl/Accessible.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vcl {

namespace {
// A tick writes a few hundred runs, a face drawn anew a few thousand. Only a handler that draws much more
// before the event loop takes over writes more than this; the next send then shows the whole picture.
constexpr std::size_t MaxRuns = 4096;
// Device coordinates are kept within this distance of the picture's corner, and pen widths below it: far
// beyond any picture, and near enough for a band's arithmetic to stay exact in 64 bits.
constexpr qreal FarOut = 1 << 24;

// Sets runs of pixels in one colour, and notes each run it wrote.
class TFill
{
public:
    TFill(QImage &picture, const QColor &color, std::vector<TRun> &written)
        // Writing a picture that somebody holds a copy of gives the picture pixels of its own first.
        : FBits(reinterpret_cast<QRgb *>(picture.bits())), // clazy:exclude=detaching-member
          FStride(picture.bytesPerLine() / 4), FSize(picture.size()), FColor(color.rgb()), FWritten(written)
    {}

    int Height() const { return FSize.height(); }
    int Width() const { return FSize.width(); }

    // The pixels of row y from first to last, both included, all in the picture.
    void Run(int y, int first, int last)
    {
        QRgb *const row = FBits + static_cast<qsizetype>(y) * FStride;
        for (int x = first; x <= last; ++x)
            row[x] = FColor;
        FWritten.push_back({y, first, last});
    }

private:
    QRgb *FBits;
    qsizetype FStride;
    QSize FSize;
    QRgb FColor;
    std::vector<TRun> &FWritten;
};

// Fills the pixels whose centres lie in the ellipse inscribed in the rectangle, one row at a time, so that
// the disc is symmetric and touches all four sides: the outline is a disc of the pen's colour with the
// brush's disc, smaller by the pen's width, on top, wholly inside the rectangle.
void FillEllipse(TFill &fill, const QRect &bounds)
{
    if (bounds.isEmpty())
        return;
    const int width = bounds.width();
    const double radiusX = width / 2.0;
    const double radiusY = bounds.height() / 2.0;
    // Counted outwards from the middle, so that each row is symmetric; the offsets of pixel centres from the
    // middle are multiples of a half, exact in a double, so mirrored rows are alike too.
    const double firstOffset = width % 2 == 0 ? 0.5 : 0.0;
    for (int y = std::max(bounds.top(), 0); y <= std::min(bounds.bottom(), fill.Height() - 1); ++y) {
        const double dy = (y + 0.5 - bounds.top() - radiusY) / radiusY;
        const double half = radiusX * std::sqrt(1.0 - dy * dy);
        const int n = static_cast<int>(std::floor(half + firstOffset)); // pixels on each side of the middle
        const int left = std::max(bounds.left() + width / 2 - n, 0);
        const int right = std::min(bounds.left() + (width - 1) / 2 + n, fill.Width() - 1);
        if (left <= right)
            fill.Run(y, left, right);
    }
}

// x / k rounded down, for k > 0.
std::int64_t FloorDiv(std::int64_t x, std::int64_t k)
{
    const std::int64_t q = x / k;
    return q * k > x ? q - 1 : q;
}

// x / k rounded down, for k > 0, while x grows by a fixed step from one row to the next: the quotient and
// the remainder are carried on with additions alone.
class TFloorWalk
{
public:
    TFloorWalk(std::int64_t x, std::int64_t k, std::int64_t step)
        : FK(k), FQuotient(FloorDiv(x, k)), FRemainder(x - FQuotient * k), FStepQuotient(FloorDiv(step, k)),
          FStepRemainder(step - FStepQuotient * k)
    {}

    std::int64_t Value() const { return FQuotient; }

    void Next()
    {
        FQuotient += FStepQuotient;
        FRemainder += FStepRemainder;
        if (FRemainder >= FK) {
            FRemainder -= FK;
            ++FQuotient;
        }
    }

private:
    std::int64_t FK;
    std::int64_t FQuotient;
    std::int64_t FRemainder; // 0 <= FRemainder < FK
    std::int64_t FStepQuotient;
    std::int64_t FStepRemainder; // 0 <= FStepRemainder < FK
};

// The whole numbers i of a row with lo <= k * i + b <= hi, where b grows by a fixed step from one row to
// the next. Both ends are exact in every row, so the same band always gets the same pixels.
class TStrip
{
public:
    TStrip(std::int64_t k, std::int64_t b, std::int64_t step, std::int64_t lo, std::int64_t hi)
        // -hi <= -k * i - b <= -lo says the same, with a factor that is not negative.
        : FSign(k < 0 ? -1 : 1), FK(FSign * k), FB(FSign * b), FStep(FSign * step), FLo(k < 0 ? -hi : lo),
          FHi(k < 0 ? -lo : hi),
          // i >= (lo - b) / k rounded up, which is -((b - lo) / k rounded down), and i <= (hi - b) / k
          // rounded down; unused where k is 0, which any positive stand-in serves.
          FFrom(FB - FLo, std::max<std::int64_t>(FK, 1), FStep),
          FTo(FHi - FB, std::max<std::int64_t>(FK, 1), -FStep)
    {}

    // Narrows [first, last] to the i of this strip in the current row.
    void Narrow(std::int64_t &first, std::int64_t &last) const
    {
        if (FK == 0) {
            if (FB < FLo || FB > FHi)
                last = first - 1;
            return;
        }
        first = std::max(first, -FFrom.Value());
        last = std::min(last, FTo.Value());
    }

    void Next()
    {
        FB += FStep;
        FFrom.Next();
        FTo.Next();
    }

private:
    std::int64_t FSign;
    std::int64_t FK;
    std::int64_t FB;
    std::int64_t FStep;
    std::int64_t FLo;
    std::int64_t FHi;
    TFloorWalk FFrom;
    TFloorWalk FTo;
};

// Fills the band of the given width from `from` to `to` with flat ends: the pixels whose centres lie in it,
// one run per row. Each end stands for the band's centre line: a pixel's centre for an odd width, the corner
// between four pixels for an even one. A centre on the band's side counts as inside; on its ends, inside at
// `from` and outside at `to`, so that two bands that meet end to end share no pixel.
void FillBand(TFill &fill, QPoint from, QPoint to, int width)
{
    const std::int64_t dx = to.x() - from.x();
    const std::int64_t dy = to.y() - from.y();
    const std::int64_t lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0)
        return;
    // In half pixels, so that every centre has whole coordinates: v is a pixel's centre less the band's
    // start, doubled. The pixel is inside when 0 <= v . d < 2 |d|^2 (between the ends) and |v x d| <=
    // width |d| (within the sides); the latter bound is cut to a whole number, as v x d is one.
    const std::int64_t shift = width % 2 == 0 ? 1 : 0;
    const std::int64_t side = static_cast<std::int64_t>(
        std::min(std::floor(width * std::sqrt(static_cast<long double>(lengthSquared))), 0x1p60L));
    // No centre further than half the width from either end's row lies in the band.
    const std::int64_t reach = width / 2 + 1;
    const auto top = static_cast<int>(std::max<std::int64_t>(std::min(from.y(), to.y()) - reach, 0));
    const auto bottom =
        static_cast<int>(std::min<std::int64_t>(std::max(from.y(), to.y()) + reach, fill.Height() - 1));
    // v's x less 2 i, and v's y in the top row; from row to row v's y grows by 2.
    const std::int64_t vx0 = shift - 2 * static_cast<std::int64_t>(from.x());
    const std::int64_t vy = 2 * (static_cast<std::int64_t>(top) - from.y()) + shift;
    TStrip between(2 * dx, vx0 * dx + vy * dy, 2 * dy, 0, 2 * lengthSquared - 1);
    TStrip within(2 * dy, vx0 * dy - vy * dx, -2 * dx, -side, side);
    for (int y = top; y <= bottom; ++y, between.Next(), within.Next()) {
        std::int64_t first = 0;
        std::int64_t last = fill.Width() - 1;
        between.Narrow(first, last);
        within.Narrow(first, last);
        if (first <= last)
            fill.Run(y, static_cast<int>(first), static_cast<int>(last));
    }
}
} // namespace

TCanvas::TCanvas(QImage &picture, QWidget &view, qreal ratio) : FPicture(picture), FView(view), FRatio(ratio)
{
    // Taken at its full size once, rather than grown step by step through the first drawings.
    FRuns.reserve(MaxRuns);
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
    const QPoint to{x, y};
    const int width = DeviceWidth(FPenWidth);
    const bool odd = FPenWidth % 2 != 0;
    TFill fill(FPicture, FPenColor, FRuns);
    FillBand(fill, DevicePoint(FPenPos, width, odd), DevicePoint(to, width, odd), width);
    FPenPos = to;
    Drawn();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect outer = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1);
    // Edges map to edges, so the disc fills the same share of the picture at every ratio; the ring is as many
    // device pixels wide as a line of the pen, on all four sides alike.
    const QRect device(QPoint(DeviceEdge(outer.left()), DeviceEdge(outer.top())),
                       QPoint(DeviceEdge(outer.right() + 1) - 1, DeviceEdge(outer.bottom() + 1) - 1));
    const int width = DeviceWidth(FPenWidth);
    TFill outline(FPicture, FPenColor, FRuns);
    FillEllipse(outline, device);
    TFill inside(FPicture, FBrushColor, FRuns);
    FillEllipse(inside, device.adjusted(width, width, -width, -width));
    Drawn();
}

int TCanvas::DeviceWidth(int width) const
{
    // At least one pixel, as the thinnest pen draws; a band wider than any picture covers it all the same.
    return static_cast<int>(std::clamp(std::lround(width * FRatio), 1L, static_cast<long>(FarOut)));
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
        return static_cast<int>(
            std::clamp(std::floor(deviceWidth % 2 != 0 ? centre : centre + 0.5), -FarOut, FarOut));
    };
    return {map(point.x()), map(point.y())};
}

int TCanvas::DeviceEdge(int x) const
{
    return static_cast<int>(std::clamp(std::floor(x * FRatio + 0.5), -FarOut, FarOut));
}

void TCanvas::Drawn()
{
    if (FRuns.empty())
        return;
    if (FRuns.size() > MaxRuns) {
        ShowWhole();
        return;
    }
    // The changes are sent once the handler has drawn all of its figures and the event loop takes over.
    if (!FSend.isActive())
        FSend.start();
}

void TCanvas::SendChanges()
{
    if (FSendWhole) {
        Shown();
        FView.update();
        return;
    }
    // Only the pixels the figures wrote can differ from what the screen shows. Where a run differs, its
    // changed part is copied to what the screen shows and joins the box to send. A hand drawn over and drawn
    // again in place writes runs that differ nowhere, and sends nothing.
    const auto *const now = reinterpret_cast<const QRgb *>(FPicture.constBits());
    const qsizetype nowStride = FPicture.bytesPerLine() / 4;
    // FShown is a copy of its own, never shared, so asking for its bits copies nothing.
    auto *const shown = reinterpret_cast<QRgb *>(FShown.bits()); // clazy:exclude=detaching-member
    const qsizetype shownStride = FShown.bytesPerLine() / 4;
    int left = FPicture.width();
    int top = FPicture.height();
    int right = -1;
    int bottom = -1;
    for (const TRun &run : FRuns) {
        const QRgb *const a = now + run.y * nowStride;
        QRgb *const b = shown + run.y * shownStride;
        bool differs = false;
        for (int x = run.first; x <= run.last; ++x) {
            if (a[x] == b[x])
                continue;
            b[x] = a[x];
            left = std::min(left, x);
            right = std::max(right, x);
            differs = true;
        }
        if (differs) {
            top = std::min(top, run.y);
            bottom = std::max(bottom, run.y);
        }
    }
    FRuns.clear();
    const QRect changed(QPoint(left, top), QPoint(right, bottom));
    if (changed.isEmpty())
        return;
    // In logical pixels, rounded outwards.
    FView.repaint(QRect(QPoint(static_cast<int>(std::floor(changed.left() / FRatio)),
                               static_cast<int>(std::floor(changed.top() / FRatio))),
                        QPoint(static_cast<int>(std::ceil((changed.right() + 1) / FRatio)) - 1,
                               static_cast<int>(std::ceil((changed.bottom() + 1) / FRatio)) - 1)));
}

void TCanvas::ShowWhole()
{
    FSendWhole = true;
    FRuns.clear();
    if (!FSend.isActive())
        FSend.start();
}

void TCanvas::Shown()
{
    // A copy of its own, as the next figure writes into the picture's pixels; refilled in place while the
    // picture keeps its size, rather than a block as large given back and taken again.
    if (FShown.size() == FPicture.size() && FShown.format() == FPicture.format())
        std::memcpy(FShown.bits(), FPicture.constBits(), // clazy:exclude=detaching-member
                    static_cast<std::size_t>(FPicture.sizeInBytes()));
    else
        FShown = FPicture.copy();
    FSendWhole = false;
    FRuns.clear();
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
    return FPicture;
}

void TImage::MakePicture(qreal ratio)
{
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
        FRedraw();
        // Drawn inside this repaint, which shows all of it: nothing that was drawn need be sent.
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
