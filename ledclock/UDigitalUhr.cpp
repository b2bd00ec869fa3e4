// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledclock/UDigitalUhr.h"

#include "ui_UDigitalUhr.h"

#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"
#include "vcl/core/Format.h"

namespace ledclock {

TFDigitalUhr::TFDigitalUhr(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TFDigitalUhr>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {245, 121});
    // Read in words, not as the colons the display shows between its cells; also before the clock runs.
    FUi->LedUhr->SetReading(vcl::ShownTimeInWords);
    vcl::Bind(FUi->BStart, &QPushButton::clicked, this, &TFDigitalUhr::BStartClick);
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TFDigitalUhr::BSetzenClick);
    FormCreate();
}

TFDigitalUhr::~TFDigitalUhr() = default;

void TFDigitalUhr::FormCreate()
{
    FUi->BStart->setEnabled(true);
    FUi->BSetzen->setEnabled(false);
}

void TFDigitalUhr::BStartClick()
{
    FClock = std::make_unique<TInfoClock>();
    ShowTime();
    FClock->Start();
    FClock->FOnChange = [this] { ShowTime(); };
    // Nothing enables it again: the clock is created and started once per run. "Zeit setzen" comes on first,
    // so that the focus, which Qt moves on from a button that goes off, has somewhere to go; it is told
    // there.
    vcl::Tell(*FUi->BSetzen, QStringLiteral("Uhr läuft"));
    FUi->BSetzen->setEnabled(true);
    FUi->BStart->setEnabled(false);
}

void TFDigitalUhr::BSetzenClick()
{
    RunTimeDialog(this, FDialog, std::nullopt, ClockTimeEntry(*FClock));
}

void TFDigitalUhr::ShowTime()
{
    const auto hours = static_cast<std::int32_t>(FClock->GetHours());
    const auto minutes = static_cast<std::int32_t>(FClock->GetMinutes());
    const auto seconds = static_cast<std::int32_t>(FClock->GetSeconds());
    // The clock's fields are 0 to 59 at most, so each takes exactly two digits.
    FUi->LedUhr->setValue(vcl::TwoDigits(hours) + vcl::TwoDigits(minutes) + vcl::TwoDigits(seconds));
}

} // namespace ledclock
