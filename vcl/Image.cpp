// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Image.h"

#include "vcl/Accessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>
#include <vector>

namespace vcl {

namespace {
// A tick draws a few figures; more pile up only while the event loop is held up, and then into the last one.
constexpr std::size_t MaxDrawn = 16;

// Fills the pixels whose centres lie in the ellipse inscribed in the rectangle, one row at a time, rather
// than through the painter's ellipse, whose curve is flattened to a polygon: so the disc is symmetric and
// touches all four sides, and the outline, a disc of the pen's colour with the brush's disc, smaller by the
// pen's width, on top, lies wholly inside the rectangle.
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

// The picture behind an image control, its canvas, and what of it the screen was last sent.
class TPicture
{
public:
    explicit TPicture(QWidget &view) : FView(view)
    {
        FSend.setSingleShot(true);
        FSend.setInterval(0);
        QObject::connect(&FSend, &QTimer::timeout, &FView, [this] { SendChanges(); });
    }

    // A new picture, white, of the logical size at the ratio, with a fresh canvas; the next send shows it
    // whole.
    void Make(QSize size, qreal ratio);
    void Line(QPoint from, QPoint to, const QColor &color, int penWidth);
    void Ellipse(const QRect &bounds, const QColor &pen, int penWidth, const QColor &brush);
    // The picture as it now stands is what the screen shows or has been asked to show in full.
    void Shown();

    QImage image;
    qreal ratio = 1;
    QSize size; // logical; invalid until the canvas is first used
    std::function<void()> redraw;
    TCanvas canvas{*this};

private:
    int DeviceWidth(int width) const;
    QPoint DevicePoint(QPoint point, int deviceWidth, bool oddWidth) const;
    int DeviceEdge(int x) const;
    // After a figure drawn within the area, in device pixels: the changes wait to be sent.
    void Changed(const QRect &deviceArea);
    // Sends the screen one box: the one that holds every pixel the figures since the last call changed.
    void SendChanges();
    // Copies the pixels of the area that differ from what the screen shows into that copy; returns the box
    // that holds them.
    QRect CopyChanges(const QRect &area);

    QWidget &FView;
    // What the screen was last asked to show, so that a figure drawn over with what lay beneath it (a hand
    // erased and drawn again where it was) sends nothing.
    QImage FShown;
    bool FSendWhole = false;
    // In device pixels, the rectangles the figures drew into since the changes were last sent; they keep
    // their storage from tick to tick.
    std::vector<QRect> FDrawn;
    QTimer FSend;
};

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    FPicture.Line(FPenPos, {x, y}, FPenColor, FPenWidth);
    FPenPos = {x, y};
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    FPicture.Ellipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1), FPenColor,
                     FPenWidth, FBrushColor);
}

void TPicture::Make(QSize logicalSize, qreal newRatio)
{
    size = logicalSize;
    ratio = newRatio;
    image = QImage(static_cast<int>(std::ceil(size.width() * ratio)),
                   static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    image.fill(clWhite);
    canvas.FPenColor = clBlack;
    canvas.FPenWidth = 1;
    canvas.FBrushColor = clWhite;
    canvas.FPenPos = {};
    FSendWhole = true;
    FDrawn.clear();
    FSend.start();
}

void TPicture::Line(QPoint from, QPoint to, const QColor &color, int penWidth)
{
    if (image.isNull()) // a control without a size at first use
        return;
    const int width = DeviceWidth(penWidth);
    const bool odd = penWidth % 2 != 0;
    const QPoint deviceFrom = DevicePoint(from, width, odd);
    const QPoint deviceTo = DevicePoint(to, width, odd);
    QPainter painter(&image);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(deviceFrom, deviceTo);
    // Half a pen width on every side holds the band, whatever its slope.
    const int margin = width / 2 + 1;
    Changed(QRect(deviceTo, deviceFrom).normalized().adjusted(-margin, -margin, margin, margin));
}

void TPicture::Ellipse(const QRect &bounds, const QColor &pen, int penWidth, const QColor &brush)
{
    if (image.isNull())
        return;
    // Edges map to edges, so the disc fills the same share of the picture at every ratio; the ring is as many
    // device pixels wide as a line of the pen, on all four sides alike.
    const QRect device(QPoint(DeviceEdge(bounds.left()), DeviceEdge(bounds.top())),
                       QPoint(DeviceEdge(bounds.right() + 1) - 1, DeviceEdge(bounds.bottom() + 1) - 1));
    const int width = DeviceWidth(penWidth);
    QPainter painter(&image);
    FillEllipse(painter, device, pen);
    FillEllipse(painter, device.adjusted(width, width, -width, -width), brush);
    Changed(device);
}

int TPicture::DeviceWidth(int width) const
{
    return static_cast<int>(std::lround(width * ratio));
}

QPoint TPicture::DevicePoint(QPoint point, int deviceWidth, bool oddWidth) const
{
    // Drawn without antialiasing, a line of odd width covers the row (or column) of pixels its coordinate
    // names, while one of even width lies across the edge before it: the centre of an odd one is really half
    // a pixel further on. That centre is scaled, then snapped to the nearest place where a band of the
    // device width has whole pixels on both sides: a pixel's coordinate for an odd device width, an edge
    // between two pixels for an even one.
    const qreal shift = oddWidth ? 0.5 : 0.0;
    const auto map = [&](int u) {
        const qreal centre = (u + shift) * ratio;
        return static_cast<int>(std::floor(deviceWidth % 2 != 0 ? centre : centre + 0.5));
    };
    return {map(point.x()), map(point.y())};
}

int TPicture::DeviceEdge(int x) const
{
    return static_cast<int>(std::floor(x * ratio + 0.5));
}

void TPicture::Changed(const QRect &deviceArea)
{
    const QRect area = deviceArea & image.rect();
    // A figure inside a rectangle drawn into since the changes were last sent (a hand drawn over and drawn
    // anew at the same angle) adds nothing to look at.
    if (FSendWhole || area.isEmpty() ||
        std::any_of(FDrawn.cbegin(), FDrawn.cend(), [&](const QRect &drawn) { return drawn.contains(area); }))
        return;
    // The changes are sent once the handler has drawn all of its figures and the event loop takes over.
    if (FDrawn.empty())
        FSend.start();
    if (FDrawn.size() < MaxDrawn)
        FDrawn.push_back(area);
    else
        FDrawn.back() |= area;
}

void TPicture::SendChanges()
{
    if (FSendWhole) {
        Shown();
        FView.update();
        return;
    }
    const QRect changed =
        std::accumulate(FDrawn.cbegin(), FDrawn.cend(), QRect(),
                        [this](QRect box, const QRect &area) { return box | CopyChanges(area); });
    FDrawn.clear();
    if (changed.isEmpty())
        return;
    // In logical pixels, rounded outwards.
    FView.repaint(QRect(QPoint(static_cast<int>(std::floor(changed.left() / ratio)),
                               static_cast<int>(std::floor(changed.top() / ratio))),
                        QPoint(static_cast<int>(std::ceil((changed.right() + 1) / ratio)) - 1,
                               static_cast<int>(std::ceil((changed.bottom() + 1) / ratio)) - 1)));
}

QRect TPicture::CopyChanges(const QRect &area)
{
    const auto *const now = reinterpret_cast<const QRgb *>(image.constBits());
    const qsizetype nowStride = image.bytesPerLine() / 4;
    // FShown is a copy of its own, never shared, so asking for its bits copies nothing.
    auto *const shown = reinterpret_cast<QRgb *>(FShown.bits()); // clazy:exclude=detaching-member
    const qsizetype shownStride = FShown.bytesPerLine() / 4;
    const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *const from = now + y * nowStride + area.left();
        QRgb *const to = shown + y * shownStride + area.left();
        // Most rows of a drawn rectangle are as they were, and are passed over whole.
        if (std::memcmp(from, to, bytes) == 0)
            continue;
        const QRgb *const end = from + area.width();
        const QRgb *const first = std::mismatch(from, end, to).first;
        const QRgb *const last =
            std::mismatch(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                          std::make_reverse_iterator(to + area.width()))
                .first.base();
        std::copy(first, last, to + (first - from));
        box |= QRect(area.left() + static_cast<int>(first - from), y, static_cast<int>(last - first), 1);
    }
    return box;
}

void TPicture::Shown()
{
    // A copy of its own, as the next figure writes into the picture's pixels; refilled in place while the
    // picture keeps its size, rather than a block as large given back and taken again.
    if (FShown.size() == image.size() && FShown.format() == image.format())
        std::memcpy(FShown.bits(), image.constBits(), // clazy:exclude=detaching-member
                    static_cast<std::size_t>(image.sizeInBytes()));
    else
        FShown = image.copy();
    FSendWhole = false;
    FDrawn.clear();
}

TImage::TImage(QWidget *parent) : QWidget(parent), FPicture(std::make_unique<TPicture>(*this))
{
    UseAccessibleRole(staticMetaObject, QAccessible::Graphic);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!FPicture->size.isValid()) {
        FPicture->Make(size(), devicePixelRatioF());
        UpdateOpaque();
    }
    return FPicture->canvas;
}

const QImage &TImage::Picture() const
{
    return FPicture->image;
}

qreal TImage::Ratio() const
{
    return FPicture->ratio;
}

QSize TImage::PictureSize() const
{
    return FPicture->size;
}

void TImage::SetRedraw(std::function<void()> redraw)
{
    FPicture->redraw = std::move(redraw);
}

void TImage::paintEvent(QPaintEvent *event)
{
    TPicture &picture = *FPicture;
    if (picture.image.isNull())
        return;
    if (const qreal ratio = devicePixelRatioF(); ratio != picture.ratio && picture.redraw) {
        picture.Make(picture.size, ratio);
        UpdateOpaque();
        picture.redraw();
        // Drawn inside this repaint, which shows all of it: nothing that was drawn need be sent.
        picture.Shown();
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
    const QRectF whole(QPointF(0, 0), QSizeF(picture.image.size()) / picture.ratio);
    const int reach = picture.ratio == std::floor(picture.ratio) ? 0 : 1;
    for (const QRect &part : event->region()) {
        painter.setClipRect(part.adjusted(-reach, -reach, reach, reach));
        painter.drawImage(whole, picture.image);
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
    const QImage &image = FPicture->image;
    const QSizeF picture = QSizeF(image.size()) / FPicture->ratio;
    const bool covered = !image.isNull() && picture.width() >= width() && picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

} // namespace vcl
