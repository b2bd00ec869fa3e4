// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QPainter;

// A seven-segment LED display driven by its text `value`.
//
// The mask lays out the cells: each 'x' is a digit cell, every other character a separator cell, which
// always shows a colon. The text fills the digit cells right-aligned: cells it does not reach show the
// placeholder digit, and of a longer text only the first characters are shown. A digit shows as seven
// segments, lit in the active colour and unlit in the inactive one, so every digit cell shows the faint 8;
// any other character in a digit cell (the minus sign of a negative number) shows nothing.
//
// Cells run from the left edge, each `ledHeight` high. A digit cell takes `ledWidth`, plus `ledPitch` when
// the next cell shows a digit too; a separator cell, and a digit cell that shows no digit, takes
// `seperatorWidth`. With `autosize` the display takes the width its mask needs and the cell height, and keeps
// that size whatever size it is given.
//
// A screen reader gets the shown text (displayedText) as the display's name, or, given a reading, the words
// the reading makes of it; it is told when, and only when, the shown text changes.
//
// A repaint paints what it is asked for, the background colour first, directly into the widget, at the
// screen's resolution; a new text repaints only the digit cells whose digit changed, where the cells keep
// their places: on a screen of device pixel ratio 2 a bar's slanted end steps one device pixel at a
// time, as it steps one pixel at ratio 1. The settings keep the display's own setting names, "Seperator"
// spelling included.
class TCHLed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue)
    Q_PROPERTY(QString ledMask READ ledMask WRITE setLedMask)
    Q_PROPERTY(int ledWidth READ ledWidth WRITE setLedWidth)
    Q_PROPERTY(int ledHeight READ ledHeight WRITE setLedHeight)
    Q_PROPERTY(int ledPitch READ ledPitch WRITE setLedPitch)
    Q_PROPERTY(int ledPlaceholder READ ledPlaceholder WRITE setLedPlaceholder)
    Q_PROPERTY(int seperatorWidth READ seperatorWidth WRITE setSeperatorWidth)
    Q_PROPERTY(QColor segmentActiveColor READ segmentActiveColor WRITE setSegmentActiveColor)
    Q_PROPERTY(QColor segmentInActiveColor READ segmentInActiveColor WRITE setSegmentInActiveColor)
    Q_PROPERTY(int segmentWidth READ segmentWidth WRITE setSegmentWidth)
    Q_PROPERTY(int segmentPitch READ segmentPitch WRITE setSegmentPitch)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool autosize READ autosize WRITE setAutosize)

public:
    explicit TCHLed(QWidget *parent = nullptr);

    const QString &value() const { return FValue; }
    // The same text again changes nothing and does not repaint; a new one repaints at once.
    void setValue(const QString &text);

    // What the cells show, one character per cell in mask order: the digits or other characters of the
    // text, the placeholder digit, and ':' in every separator cell.
    const QString &displayedText() const { return FShown; }

    // How a screen reader reads the display: the words for the text its cells show, asked for whenever a
    // reader asks. Without one (empty) it reads that text as it is.
    using TReading = std::function<QString(const QString &shown)>;
    void SetReading(TReading reading) { FReading = std::move(reading); }
    // The display's name to a screen reader.
    QString Reading() const;

    // The settings. Each, set to the value it has, changes nothing; a new one draws the display anew.
    const QString &ledMask() const { return FLedMask; }
    void setLedMask(const QString &mask);
    int ledWidth() const { return FLedWidth; }
    void setLedWidth(int pixels);
    int ledHeight() const { return FLedHeight; }
    void setLedHeight(int pixels);
    int ledPitch() const { return FLedPitch; }
    void setLedPitch(int pixels);
    int ledPlaceholder() const { return FLedPlaceholder; }
    void setLedPlaceholder(int digit);
    int seperatorWidth() const { return FSeperatorWidth; }
    void setSeperatorWidth(int pixels);
    QColor segmentActiveColor() const { return FSegmentActiveColor; }
    void setSegmentActiveColor(const QColor &colour);
    QColor segmentInActiveColor() const { return FSegmentInActiveColor; }
    void setSegmentInActiveColor(const QColor &colour);
    // Thickness of a segment and side of a colon dot.
    int segmentWidth() const { return FSegmentWidth; }
    void setSegmentWidth(int pixels);
    // The gap between neighbouring segments.
    int segmentPitch() const { return FSegmentPitch; }
    void setSegmentPitch(int pixels);
    // The background.
    QColor color() const { return FColor; }
    void setColor(const QColor &colour);
    bool autosize() const { return FAutosize; }
    void setAutosize(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A digit cell's sizes in the pixels it is drawn in.
    struct TDigitGeometry
    {
        int width;
        int height;
        int segmentWidth;
        int segmentPitch;
    };

    // Each cell of the shown text from the left: visit(index, left) for every cell, in mask order.
    template <typename Visit>
    void ForEachCell(const QString &shown, Visit visit) const;
    QString ShownText() const;
    // A setter's steps: the value the display has already changes nothing; any other makes it anew.
    template <typename T>
    void Set(T &setting, const T &wanted);
    QRegion ChangedCells(const QString &before, const QString &after);
    void SettingsChanged();
    void AnnounceShownText();
    const std::vector<QImage> &DigitCells();
    void DrawDigit(QPainter &painter, const TDigitGeometry &geometry, int digit) const;
    std::array<QRect, 2> ColonDots(int left) const;

    QString FValue = QStringLiteral("0");
    QString FLedMask = QStringLiteral("xx|xx|xx");
    int FLedWidth = 20;
    int FLedHeight = 30;
    int FLedPitch = 3;
    int FLedPlaceholder = 0;
    int FSeperatorWidth = 10;
    // Red segments, unlit in maroon, on black: the clock windows take these as they are.
    QColor FSegmentActiveColor = vcl::clRed;
    QColor FSegmentInActiveColor = vcl::clMaroon;
    int FSegmentWidth = 3;
    int FSegmentPitch = 1;
    QColor FColor = vcl::clBlack;
    bool FAutosize = true;
    // What the cells show, kept with the text and the settings it is made from: a tick asks for it more
    // than once.
    QString FShown;
    // The ten digits as drawn with the current settings at the screen's device pixel ratio, made on first
    // use.
    std::vector<QImage> FDigitCells;
    qreal FDigitCellRatio = 1;
    // The shown text a screen reader was last told of.
    QString FAnnounced;
    TReading FReading;
};
