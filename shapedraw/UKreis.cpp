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
    vcl::TCanvas &canvas = FImage->Canvas();
    canvas.setPenColor(vcl::clBlue);
    canvas.setBrushColor(vcl::clBlue);
    canvas.Ellipse(FX, FY, FX + 50, FY + 50);
}

} // namespace shapedraw
