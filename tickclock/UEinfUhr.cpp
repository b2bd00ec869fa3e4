// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "tickclock/UEinfUhr.h"

#include "ui_UEinfUhr.h"

#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"
#include "vcl/core/Format.h"

namespace tickclock {

TForm1::TForm1(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TForm1>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {345, 115});
    vcl::Bind(FUi->BZeit, &QPushButton::clicked, this, &TForm1::BZeitClick);
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TForm1::BSetzenClick);
    // The edits are named "Stunden", "Minuten" and "Sekunden"; the colons between them would be read as
    // items of their own.
    vcl::HideFromReaders(*FUi->Label1);
    vcl::HideFromReaders(*FUi->Label2);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    FClock = std::make_unique<TClockWithTimer>();
    ShowTime();
    FClock->Start();
    ForReaders(nullptr);
}

void TForm1::BZeitClick()
{
    ShowTime();
    ForReaders(FUi->BZeit);
}

void TForm1::BSetzenClick()
{
    // All three conversions come first, so a rejected entry leaves every field of the clock as it was.
    const std::int32_t hour = vcl::StrToInt(FUi->EHour->text());
    const std::int32_t minute = vcl::StrToInt(FUi->EMin->text());
    const std::int32_t second = vcl::StrToInt(FUi->ESec->text());
    FClock->SetHours(static_cast<std::uint32_t>(hour));
    FClock->SetMinutes(static_cast<std::uint32_t>(minute));
    FClock->SetSeconds(static_cast<std::uint32_t>(second));
    ShowTime();
    ForReaders(FUi->BSetzen);
}

void TForm1::ShowTime()
{
    const QString hours = vcl::TwoDigits(FClock->GetHours());
    const QString minutes = vcl::TwoDigits(FClock->GetMinutes());
    const QString seconds = vcl::TwoDigits(FClock->GetSeconds());
    vcl::SetCaption(FUi->LZaehler, hours + u':' + minutes + u':' + seconds);
}

void TForm1::ForReaders(QWidget *pressed)
{
    // Right after ShowTime, before any tick: the clock still holds the time the label shows.
    FUi->LZaehler->setAccessibleName(ClockInWords(*FClock));
    if (pressed)
        vcl::Tell(*pressed, FUi->LZaehler->accessibleName());
}

} // namespace tickclock
