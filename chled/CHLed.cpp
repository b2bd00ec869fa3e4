// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "chled/CHLed.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper left), g (middle).
enum TSegment : std::uint8_t { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
constexpr std::array<unsigned, 10> LitSegments = {
    A | B | C | D | E | F,     // 0
    B | C,                     // 1
    A | B | D | E | G,         // 2
    A | B | C | D | G,         // 3
    B | C | F | G,             // 4
    A | C | D | F | G,         // 5
    A | C | D | E | F | G,     // 6
    A | B | C,                 // 7
    A | B | C | D | E | F | G, // 8
    A | B | C | F | G,         // 9: no bottom segment
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsDigitCell(QChar maskCharacter)
{
    return maskCharacter == u'x';
}

} // namespace

namespace {
// What a screen reader gets from the display: the text its cells show, separators included ("12:34:05"),
// or the words its reading makes of it.
class TCHLedAccessible : public QAccessibleWidget
{
public:
    explicit TCHLedAccessible(TCHLed *led) : QAccessibleWidget(led, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TCHLed *>(widget())->Reading();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *CHLedAccessible(const QString &className, QObject *object)
{
    auto *led = qobject_cast<TCHLed *>(object);
    return led && className == QLatin1String(TCHLed::staticMetaObject.className()) ? new TCHLedAccessible(led)
                                                                                   : nullptr;
}
} // namespace

TCHLed::TCHLed(QWidget *parent) : QWidget(parent)
{
    // Screen readers reach every display through one factory, installed with the first display.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(CHLedAccessible);
        return true;
    }();
    // Every paint covers the whole display, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SettingsChanged();
}

void TCHLed::setValue(const QString &text)
{
    if (text == FValue)
        return;
    FValue = text;
    const QString before = std::exchange(FShown, ShownText());
    const QRegion changed = ChangedCells(before, FShown);
    if (changed.isEmpty())
        repaint();
    else
        repaint(changed);
    AnnounceShownText();
}

void TCHLed::AnnounceShownText()
{
    if (FShown == FAnnounced)
        return;
    FAnnounced = FShown;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString TCHLed::ShownText() const
{
    // The text right-aligned in the digit cells, after as many placeholders as it leaves free.
    const qsizetype digitCells = FLedMask.count(u'x');
    const qsizetype free = digitCells - std::min(FValue.size(), digitCells);
    const QChar placeholder(char16_t(u'0' + FLedPlaceholder));
    QString shown(FLedMask.size(), Qt::Uninitialized);
    qsizetype digit = 0;
    for (qsizetype i = 0; i < FLedMask.size(); ++i) {
        if (IsDigitCell(FLedMask[i])) {
            shown[i] = digit < free ? placeholder : FValue[digit - free];
            ++digit;
        } else {
            shown[i] = u':';
        }
    }
    return shown;
}

QString TCHLed::Reading() const
{
    return FReading ? FReading(FShown) : FShown;
}

template <typename T>
void TCHLed::Set(T &setting, const T &wanted)
{
    if (setting == wanted)
        return;
    setting = wanted;
    SettingsChanged();
}

void TCHLed::setLedMask(const QString &mask)
{
    Set(FLedMask, mask);
}

void TCHLed::setLedWidth(int pixels)
{
    Set(FLedWidth, pixels);
}

void TCHLed::setLedHeight(int pixels)
{
    Set(FLedHeight, pixels);
}

void TCHLed::setLedPitch(int pixels)
{
    Set(FLedPitch, pixels);
}

void TCHLed::setLedPlaceholder(int digit)
{
    Set(FLedPlaceholder, digit);
}

void TCHLed::setSeperatorWidth(int pixels)
{
    Set(FSeperatorWidth, pixels);
}

void TCHLed::setSegmentActiveColor(const QColor &colour)
{
    Set(FSegmentActiveColor, colour);
}

void TCHLed::setSegmentInActiveColor(const QColor &colour)
{
    Set(FSegmentInActiveColor, colour);
}

void TCHLed::setSegmentWidth(int pixels)
{
    Set(FSegmentWidth, pixels);
}

void TCHLed::setSegmentPitch(int pixels)
{
    Set(FSegmentPitch, pixels);
}

void TCHLed::setColor(const QColor &colour)
{
    Set(FColor, colour);
}

void TCHLed::setAutosize(bool on)
{
    Set(FAutosize, on);
}

QSize TCHLed::sizeHint() const
{
    // What the mask needs, whatever the text: a minus sign narrows its cell but not the display.
    int width = 0;
    for (qsizetype i = 0; i < FLedMask.size(); ++i) {
        if (!IsDigitCell(FLedMask[i]))
            width += FSeperatorWidth;
        else if (i + 1 < FLedMask.size() && IsDigitCell(FLedMask.at(i + 1)))
            width += FLedWidth + FLedPitch;
        else
            width += FLedWidth;
    }
    return {width, FLedHeight};
}

QSize TCHLed::minimumSizeHint() const
{
    return sizeHint();
}

void TCHLed::SettingsChanged()
{
    FDigitCells.clear();
    FShown = ShownText();
    updateGeometry();
    // Also run by the constructor, where a subclass's override is not yet in place: ours is meant. Held at
    // that size, so that a layout's own size for it changes nothing.
    if (FAutosize) {
        setFixedSize(TCHLed::sizeHint());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    update();
    AnnounceShownText(); // the mask and the placeholder are part of what the cells show
}

template <typename Visit>
void TCHLed::ForEachCell(const QString &shown, Visit visit) const
{
    int left = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        visit(i, left);
        if (IsDigitCell(FLedMask.at(i)) && IsDigit(shown[i])) {
            const bool digitFollows =
                i + 1 < shown.size() && IsDigitCell(FLedMask.at(i + 1)) && IsDigit(shown[i + 1]);
            left += FLedWidth + (digitFollows ? FLedPitch : 0);
        } else {
            left += FSeperatorWidth;
        }
    }
}

QRegion TCHLed::ChangedCells(const QString &before, const QString &after)
{
    // Only digits changing into digits keep every cell in its place; anything else repaints the whole
    // display. A cell's picture may reach a fraction of a pixel past its logical size at a fractional ratio.
    QRegion changed;
    if (before.size() != after.size())
        return changed;
    const QImage &cell = DigitCells().front();
    const QSize size(static_cast<int>(std::ceil(cell.width() / cell.devicePixelRatio())),
                     static_cast<int>(std::ceil(cell.height() / cell.devicePixelRatio())));
    bool moved = false;
    ForEachCell(after, [&](qsizetype i, int left) {
        if (IsDigit(before[i]) != IsDigit(after[i]))
            moved = true;
        else if (before[i] != after[i])
            changed += QRect(QPoint(left, 0), size);
    });
    return moved ? QRegion() : changed;
}

void TCHLed::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const std::vector<QImage> &cells = DigitCells();
    // One rectangle at a time, as the image control copies its picture: under a clip of several rectangles
    // the raster engine hands large copies to worker threads. At a fractional ratio the clip reaches a pixel
    // further, leaving the cut to Qt's own mapping of the region to device pixels; so may a cell's picture
    // reach past its logical size.
    const qreal ratio = cells.front().devicePixelRatio();
    const int reach = ratio == std::floor(ratio) ? 0 : 1;
    const QSize cellSize = cells.front().deviceIndependentSize().toSize() + QSize(reach, reach);
    for (const QRect &part : event->region()) {
        const QRect clip = part.adjusted(-reach, -reach, reach, reach);
        painter.setClipRect(clip);
        painter.fillRect(clip, FColor);
        // Only what the clip lets through is drawn: a tick repaints one or two digits of six.
        ForEachCell(FShown, [&](qsizetype i, int left) {
            if (!IsDigitCell(FLedMask.at(i))) {
                for (const QRect &dot : ColonDots(left)) {
                    if (clip.intersects(dot))
                        painter.fillRect(dot, FSegmentActiveColor);
                }
            } else if (IsDigit(FShown.at(i)) && clip.intersects(QRect(QPoint(left, 0), cellSize))) {
                painter.drawImage(left, 0, cells[static_cast<std::size_t>(FShown.at(i).unicode() - u'0')]);
            }
        });
    }
}

const std::vector<QImage> &TCHLed::DigitCells()
{
    // A tick redraws the same few digits again and again: each is drawn bar by bar, line by line, once per
    // setting and screen resolution, and then laid over the background as a picture.
    const qreal ratio = devicePixelRatioF();
    if (FDigitCells.empty() || FDigitCellRatio != ratio) {
        FDigitCells.clear();
        FDigitCellRatio = ratio;
        // Drawn in device pixels, so that the slanted ends of the bars step one device pixel at a time on a
        // fine screen; at ratio 1 these are the settings themselves.
        const auto device = [ratio](int pixels) { return static_cast<int>(std::lround(pixels * ratio)); };
        const TDigitGeometry geometry{device(FLedWidth), device(FLedHeight), device(FSegmentWidth),
                                      device(FSegmentPitch)};
        for (int d = 0; d <= 9; ++d) {
            // Transparent between the bars, so that cells brought to overlap by a negative pitch, or colon
            // dots wider than their cell, keep what lies beneath.
            QImage cell(geometry.width, geometry.height, QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            {
                QPainter painter(&cell);
                DrawDigit(painter, geometry, d);
            }
            // Set after drawing, which is in device pixels; the cell then shows at its logical size.
            cell.setDevicePixelRatio(ratio);
            FDigitCells.push_back(std::move(cell));
        }
    }
    return FDigitCells;
}

void TCHLed::DrawDigit(QPainter &painter, const TDigitGeometry &geometry, int digit) const
{
    // Each bar is drawn as lines one pixel wide, parallel to its centre line. The centre lines run through
    // the middle of the outermost bars; the middle bar lies halfway down, which puts it one pixel above the
    // cell's centre when the height is even.
    const int before = geometry.segmentWidth / 2; // lines of a bar before its centre line
    const int after = geometry.segmentWidth - 1 - before;
    const int leftColumn = before;
    const int rightColumn = geometry.width - 1 - after;
    const int topRow = before;
    const int bottomRow = geometry.height - 1 - after;
    const int middleRow = (topRow + bottomRow) / 2;
    // A bar's centre line stops short of the corner where two centre lines meet, and each line further out
    // is one pixel shorter at both ends: the slanted ends of two bars then leave a diagonal gap of
    // segmentPitch pixels between them.
    const int reach = before + geometry.segmentPitch;

    const auto horizontal = [&](int row, const QColor &colour) {
        for (int k = -before; k <= after; ++k) {
            const int from = leftColumn + reach + std::abs(k);
            const int to = rightColumn - reach - std::abs(k);
            painter.fillRect(from, row + k, to - from + 1, 1, colour);
        }
    };
    const auto vertical = [&](int column, int fromRow, int toRow, const QColor &colour) {
        for (int k = -before; k <= after; ++k) {
            const int from = fromRow + reach + std::abs(k);
            const int to = toRow - reach - std::abs(k);
            painter.fillRect(column + k, from, 1, to - from + 1, colour);
        }
    };

    const unsigned lit = LitSegments[static_cast<std::size_t>(digit)];
    const auto colour = [&](TSegment segment) -> const QColor & {
        return (lit & segment) ? FSegmentActiveColor : FSegmentInActiveColor;
    };
    horizontal(topRow, colour(A));
    vertical(rightColumn, topRow, middleRow, colour(B));
    vertical(rightColumn, middleRow, bottomRow, colour(C));
    horizontal(bottomRow, colour(D));
    vertical(leftColumn, middleRow, bottomRow, colour(E));
    vertical(leftColumn, topRow, middleRow, colour(F));
    horizontal(middleRow, colour(G));
}

std::array<QRect, 2> TCHLed::ColonDots(int left) const
{
    // Dots centred on the cell's middle and on a third and two thirds of its height; the platform rounds
    // their corners halves to even (3.5 to 4, 8.5 to 8, 18.5 to 18).
    const double half = FSegmentWidth / 2.0;
    const int x = left + static_cast<int>(std::lrint(FSeperatorWidth / 2.0 - half));
    const auto dot = [&](double centre) {
        return QRect(x, static_cast<int>(std::lrint(centre - half)), FSegmentWidth, FSegmentWidth);
    };
    return {dot(FLedHeight / 3.0), dot(FLedHeight * 2.0 / 3.0)};
}
