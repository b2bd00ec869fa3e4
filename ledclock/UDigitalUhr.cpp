// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledclock/UDigitalUhr.h"

#include "ui_UDigitalUhr.h"

#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"
#include "vcl/core/Format.h"

#include <QScopeGuard>

#include <cstdint>
#include <memory>

namespace ledclock {

TFDigitalUhr::TFDigitalUhr(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TFDigitalUhr>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {245, 121});
    vcl::Bind(FUi->BStart, &QPushButton::clicked, this, &TFDigitalUhr::BStartClick);
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TFDigitalUhr::BSetzenClick);
    // Read in words, not as the colons the display shows between its cells; also before the clock runs.
    FUi->LedUhr->SetReading(ShownTimeInWords);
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
    // Made for this one use and owned by this window; `dialog` frees it as the handler ends, on every path, a
    // rejected entry's included, and the guard clears the field just before.
    const auto dialog = std::make_unique<TDialog>(this);
    FDialog = dialog.get();
    const auto forget = qScopeGuard([this] { FDialog = nullptr; });
    // The clock keeps ticking behind it: its timer fires in the modal loop.
    FDialog->exec();
    if (FDialog->Cancelled())
        return;
    // Both conversions before either setter, so a rejected text throws out of the handler and changes
    // nothing.
    const std::int32_t hour = vcl::StrToInt(FDialog->HourText());
    const std::int32_t minute = vcl::StrToInt(FDialog->MinuteText());
    FClock->SetHours(static_cast<std::uint32_t>(hour));
    FClock->SetMinutes(static_cast<std::uint32_t>(minute));
    TellTimeSet(*this, *FClock);
}

void TFDigitalUhr::ShowTime()
{
    // The clock's fields are 0 to 59 at most, so each takes exactly two digits.
    FUi->LedUhr->setValue(vcl::TwoDigits(FClock->GetHours()) + vcl::TwoDigits(FClock->GetMinutes()) +
                          vcl::TwoDigits(FClock->GetSeconds()));
}

} // namespace ledclock
