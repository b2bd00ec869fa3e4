// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ringtally/UModCounter.h"

#include "ui_UModCounter.h"

#include "clockmodel/UClock.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"

namespace ringtally {

TForm1::TForm1(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TForm1>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {345, 115});
    vcl::Bind(FUi->BZaehlen, &QPushButton::clicked, this, &TForm1::BZaehlenClick);
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TForm1::BSetzenClick);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    FCounter = std::make_unique<TModCounter>();
    FCounter->SetModulus(24);
    ShowCount();
}

void TForm1::BZaehlenClick()
{
    FCounter->Increment();
    ShowCount();
    vcl::Tell(*FUi->BZaehlen, FUi->LZaehler->accessibleName());
}

void TForm1::BSetzenClick()
{
    const std::int32_t number = vcl::StrToInt(FUi->ESetzen->text());
    FCounter->SetValue(static_cast<std::uint32_t>(number));
    ShowCount();
    vcl::Tell(*FUi->BSetzen, FUi->LZaehler->accessibleName());
}

void TForm1::ShowCount()
{
    const QString count = QString::number(FCounter->GetValue());
    vcl::SetCaption(FUi->LZaehler, count);
    // Read on its own, as a reader's review of the window does, a bare number says nothing.
    FUi->LZaehler->setAccessibleName(QStringLiteral("Zählerstand ") + count);
}

} // namespace ringtally
