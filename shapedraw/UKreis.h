// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vcl {
class TImage;
}

namespace shapedraw {

// A circle of diameter 50 at a random place in an image, which it draws on but does not own. The place is the
// top-left corner of its bounding square, drawn x first, then y, below the image's size at creation; the
// circle may run past the right and bottom edges, where it is cut off.
class TKreis
{
public:
    explicit TKreis(vcl::TImage *image);
    // Virtual, because a shape of either class is destroyed through a TKreis pointer.
    virtual ~TKreis() = default;
    TKreis(const TKreis &) = delete;
    TKreis &operator=(const TKreis &) = delete;

    // A blue disc with a blue outline, which stays in the picture after the shape is gone.
    void Draw();
    // The same circle with its bounding square's top-left corner at (x, y): how a window draws again the
    // circles of shapes long gone, from their places.
    static void DrawAt(vcl::TImage *image, std::int32_t x, std::int32_t y);
    std::int32_t X() const { return FX; }
    std::int32_t Y() const { return FY; }

private:
    vcl::TImage *FImage;
    std::int32_t FX; // drawn before FY, so declared before it
    std::int32_t FY;
};

// The same circle under another class: it adds nothing.
class TEllipse : public TKreis
{
public:
    using TKreis::TKreis;
};

} // namespace shapedraw
