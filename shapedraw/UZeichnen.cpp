// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "shapedraw/UZeichnen.h"

#include "ui_UZeichnen.h"

#include "shapedraw/UKreis.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"

namespace shapedraw {

TForm1::TForm1(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TForm1>())
{
    // A window to a screen reader, which reads its title; Qt would show a plain widget as a filler.
    vcl::UseAccessibleRole(staticMetaObject, QAccessible::Window);
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {341, 119});
    vcl::Bind(FUi->BKreis, &QPushButton::clicked, this, &TForm1::BKreisClick);
    vcl::Bind(FUi->BEllipse, &QPushButton::clicked, this, &TForm1::BEllipseClick);
}

TForm1::~TForm1() = default;

void TForm1::BKreisClick()
{
    FShape = std::make_unique<TKreis>(FUi->Image);
    FShape->Draw();
    FShape.reset();
}

void TForm1::BEllipseClick()
{
    FShape = std::make_unique<TEllipse>(FUi->Image);
    FShape->Draw();
    FShape.reset();
}

} // namespace shapedraw
