// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "shapedraw/UZeichnen.h"

#include "ui_UZeichnen.h"

#include "shapedraw/UKreis.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/Image.h"
#include "vcl/core/Events.h"

namespace shapedraw {

TForm1::TForm1(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TForm1>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {341, 119});
    vcl::Bind(FUi->BKreis, &QPushButton::clicked, this, &TForm1::BKreisClick);
    vcl::Bind(FUi->BEllipse, &QPushButton::clicked, this, &TForm1::BEllipseClick);
}

// Must stand where TKreis is complete, since FShape deletes through it.
TForm1::~TForm1() = default;

void TForm1::BKreisClick()
{
    FShape = std::make_unique<TKreis>(FUi->Image);
    FShape->Draw();
    // Keep reads the place from the shape, so it comes before the reset; it also raises the count
    // that ForReaders then tells.
    Keep(*FShape);
    FShape.reset();
    ForReaders(*FUi->BKreis);
}

void TForm1::BEllipseClick()
{
    FShape = std::make_unique<TEllipse>(FUi->Image);
    FShape->Draw();
    Keep(*FShape);
    FShape.reset();
    ForReaders(*FUi->BEllipse);
}

// Marks the place row by row, at y * width + x: in a picture 281 wide, (10, 2) is bit 2 * 281 + 10
// = 572.
void TForm1::Keep(const TKreis &shape)
{
    const QSize size = FUi->Image->PictureSize();
    // The redraw handler is installed together with the record it reads, at the first circle.
    if (FPlaces.empty()) {
        FPlaces.resize(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
        FUi->Image->SetRedraw([this] { DrawAgain(); });
    }
    // Without the check on x, a place at x = 281 in row 0 would mark bit 281, which stands for (0,
    // 1).
    if (shape.X() >= 0 && shape.Y() >= 0 && shape.X() < size.width() && shape.Y() < size.height())
        FPlaces[static_cast<std::size_t>(shape.Y()) * static_cast<std::size_t>(size.width()) +
                static_cast<std::size_t>(shape.X())] = true;
    // Counted even when the place is already marked or lies outside the picture.
    ++FCircles;
}

// Undoes Keep's index: bit 572 at width 281 gives x = 572 % 281 = 10 and y = 572 / 281 = 2. An
// empty record skips the loop, so a width of 0 is never divided by.
void TForm1::DrawAgain()
{
    const int width = FUi->Image->PictureSize().width();
    for (std::size_t i = 0; i < FPlaces.size(); ++i)
        if (FPlaces[i])
            TKreis::DrawAt(FUi->Image, static_cast<std::int32_t>(i % static_cast<std::size_t>(width)),
                           static_cast<std::int32_t>(i / static_cast<std::size_t>(width)));
}

void TForm1::ForReaders(QWidget &pressed)
{
    // What a reader's review of the window says of the picture, which shows a sighted user as much.
    FUi->Image->setAccessibleName(FCircles == 1
                                      ? QStringLiteral("Zeichenfläche mit 1 Kreis")
                                      : QStringLiteral("Zeichenfläche mit %1 Kreisen").arg(FCircles));
    vcl::Tell(pressed, FCircles == 1 ? QStringLiteral("1 Kreis") : QStringLiteral("%1 Kreise").arg(FCircles));
}

} // namespace shapedraw
