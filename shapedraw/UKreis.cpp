// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "shapedraw/UKreis.h"

#include "vcl/Image.h"
#include "vcl/core/Random.h"

namespace shapedraw {

// Two draws, x first: members are initialised in the order the class declares them. The image's size is the
// one it has now, not the designed one.
TKreis::TKreis(vcl::TImage *image)
    : FImage(image), FX(vcl::Random(FImage->width())), FY(vcl::Random(FImage->height()))
{}

void TKreis::Draw()
{
    DrawAt(FImage, FX, FY);
}

void TKreis::DrawAt(vcl::TImage *image, std::int32_t x, std::int32_t y)
{
    vcl::TCanvas &canvas = image->Canvas();
    canvas.setPenColor(vcl::clBlue);
    canvas.setBrushColor(vcl::clBlue);
    canvas.Ellipse(x, y, x + 50, y + 50);
}

} // namespace shapedraw
