// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "tickclock/UEinfUhr.h"

#include "ui_UEinfUhr.h"

#include "clockmodel/UClock.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"
#include "vcl/core/Format.h"

namespace tickclock {

namespace {
// Decimal text with a "0" before a single character: with the clock's ranges, always two digits.
QString TwoCharacters(std::uint32_t value)
{
    QString text = QString::number(value);
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TForm1>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {345, 115});
    // The edits are named "Stunden", "Minuten" and "Sekunden"; the colons between them would be read as
    // items of their own.
    vcl::HideFromReaders(*FUi->Label1);
    vcl::HideFromReaders(*FUi->Label2);
    vcl::Bind(FUi->BZeit, &QPushButton::clicked, this, &TForm1::BZeitClick);
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TForm1::BSetzenClick);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    FClock = std::make_unique<TClockWithTimer>();
    ShowTime();
    FClock->Start();
}

void TForm1::BZeitClick()
{
    ShowTime();
    vcl::Tell(*FUi->BZeit, FUi->LZaehler->accessibleName());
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
    vcl::Tell(*FUi->BSetzen, FUi->LZaehler->accessibleName());
}

void TForm1::ShowTime()
{
    const QString hours = TwoCharacters(FClock->GetHours());
    const QString minutes = TwoCharacters(FClock->GetMinutes());
    const QString seconds = TwoCharacters(FClock->GetSeconds());
    vcl::SetCaption(FUi->LZaehler, hours + u':' + minutes + u':' + seconds);
    FUi->LZaehler->setAccessibleName(vcl::TimeInWords(static_cast<std::int32_t>(FClock->GetHours()),
                                                      static_cast<std::int32_t>(FClock->GetMinutes()),
                                                      static_cast<std::int32_t>(FClock->GetSeconds())));
}

} // namespace tickclock
