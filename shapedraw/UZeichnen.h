// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace shapedraw {

namespace Ui {
class TForm1;
}

class TKreis;

// The drawing window: each click on "Kreis" or "Ellipse" places one blue circle in the picture at the next
// random place. The shape lives only for the click; the circles stay and are never erased.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
    void BKreisClick();
    void BEllipseClick();

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TForm1> FUi;
    std::unique_ptr<TKreis> FShape;
};

} // namespace shapedraw
