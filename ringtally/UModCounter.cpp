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

// Defined here, where Ui::TForm1 and TModCounter are complete types, as their unique_ptrs need to
// delete them.
TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    FCounter = std::make_unique<TModCounter>();
    FCounter->SetModulus(24);
    ShowCount();
    // No button has been pressed yet, so the label gets its name and nothing is told.
    ForReaders(nullptr);
}

void TForm1::BZaehlenClick()
{
    FCounter->Increment();
    ShowCount();
    ForReaders(FUi->BZaehlen);
}

void TForm1::BSetzenClick()
{
    // Converted before the counter is touched: a rejected text throws out of the handler, and
    // count and label stay as they were.
    const std::int32_t number = vcl::StrToInt(FUi->ESetzen->text());
    // A negative entry wraps on the way: -1 reaches the counter as 4294967295.
    FCounter->SetValue(static_cast<std::uint32_t>(number));
    ShowCount();
    ForReaders(FUi->BSetzen);
}

void TForm1::ShowCount()
{
    vcl::SetCaption(FUi->LZaehler, QString::number(FCounter->GetValue()));
}

// Builds the name from the label's text, not from FCounter, so it must run after ShowCount.
void TForm1::ForReaders(QWidget *pressed)
{
    // Read on its own, as a reader's review of the window does, a bare number says nothing.
    FUi->LZaehler->setAccessibleName(QStringLiteral("Zählerstand ") + FUi->LZaehler->text());
    if (pressed)
        vcl::Tell(*pressed, FUi->LZaehler->accessibleName());
}

} // namespace ringtally
