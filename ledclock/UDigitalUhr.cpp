// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledclock/UDigitalUhr.h"

#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Controls.h"
#include "vcl/Events.h"

namespace ledclock {

TFDigitalUhr::TFDigitalUhr(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    vcl::UseDesignedLayout(this, {245, 121});
    vcl::Bind(BStart, &QPushButton::clicked, this, &TFDigitalUhr::BStartClick);
    vcl::Bind(BSetzen, &QPushButton::clicked, this, &TFDigitalUhr::BSetzenClick);
    FormCreate();
}

TFDigitalUhr::~TFDigitalUhr() = default;

void TFDigitalUhr::FormCreate()
{
    BStart->setEnabled(true);
    BSetzen->setEnabled(false);
}

void TFDigitalUhr::BStartClick()
{
    FClock = std::make_unique<TInfoClock>();
    ShowTime();
    FClock->Start();
    FClock->FOnChange = [this] { ShowTime(); };
    // Nothing enables it again: the clock is created and started once per run.
    BStart->setEnabled(false);
    BSetzen->setEnabled(true);
}

void TFDigitalUhr::BSetzenClick()
{
    RunTimeDialog(this, FDialog, std::nullopt, ClockTimeEntry(*FClock));
}

void TFDigitalUhr::ShowTime()
{
    // The clock's fields are 0 to 59 at most, so each takes exactly two digits.
    LedUhr->setValue(QString::asprintf("%2.2d%2.2d%2.2d", static_cast<int>(FClock->GetHours()),
                                       static_cast<int>(FClock->GetMinutes()),
                                       static_cast<int>(FClock->GetSeconds())));
}

} // namespace ledclock
