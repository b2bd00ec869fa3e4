// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace shapedraw {

namespace Ui {
class TForm1;
}

class TKreis;

// The drawing window: each click on "Kreis" or "Ellipse" places one blue circle in the picture at the next
// random place. The shape lives only for the click; the circles stay and are never erased. A screen reader is
// told how many circles the picture holds after each click, and reads it as the picture's name.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
    void BKreisClick();
    void BEllipseClick();
    void Keep(const TKreis &shape);
    void DrawAgain();
    // What a screen reader gets after a click, called last, after the behaviour: the picture's name, and the
    // circles drawn so far told with the pressed button, "1 Kreis", "3 Kreise".
    void ForReaders(QWidget &pressed);

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TForm1> FUi;
    std::unique_ptr<TKreis> FShape;
    // Where circles lie, to draw them again when the picture is made again at another device pixel ratio:
    // one bit per place of the picture, row by row, made with the picture. Every circle is the same blue
    // disc, so the picture is the union of the discs at the places marked, whatever the order or number of
    // clicks; a place outside the picture draws nothing in it. The record is thus bounded by the picture's
    // size (281 x 169 bits, under 6 KB as designed) and does not grow with the clicks.
    std::vector<bool> FPlaces;
    // Every click draws one circle, wherever it falls, on top of others included.
    std::uint64_t FCircles = 0;
};

} // namespace shapedraw
