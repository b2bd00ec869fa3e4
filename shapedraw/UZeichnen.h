// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui_UZeichnen.h"

#include <QWidget>

#include <memory>

namespace shapedraw {

class TKreis;

// The drawing window: each click on "Kreis" or "Ellipse" places one blue circle in the picture at the next
// random place. The shape lives only for the click; the circles stay and are never erased.
class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
    void BKreisClick();
    void BEllipseClick();

    std::unique_ptr<TKreis> FShape;
};

} // namespace shapedraw
