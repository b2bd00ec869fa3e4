// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialalarm/UAnalogWecker.h"

#include "ui_UAnalogWecker.h"

#include "analogface/UAnalog.h"
#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Beep.h"
#include "vcl/Colors.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace dialalarm {

TFAnalogWecker::TFAnalogWecker(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TFAnalogWecker>())
{
    FUi->setupUi(this);
    vcl::UseDesignedLayout(this, {319, 114});
    vcl::Bind(FUi->BBZeit, &QPushButton::clicked, this, &TFAnalogWecker::BBZeitClick);
    vcl::Bind(FUi->BBWeckzeit, &QPushButton::clicked, this, &TFAnalogWecker::BBWeckzeitClick);
    FormCreate();
}

TFAnalogWecker::~TFAnalogWecker() = default;

void TFAnalogWecker::FormCreate()
{
    FClock = std::make_unique<TAlarmClock>();
    FAnalog = new TAnalog(this, 0, 66, 240);
    FAnalog->DrawFace(vcl::clSilver);
    // The angles are stored before the listener is bound, so the first Redraw finds the hands it draws over.
    DrawHands();
    FClock->FOnChange = [this] { Redraw(); };
    FClock->Start();
    FAnalog->ReadAs(*FClock);
    DescribeAlarmTime();
}

void TFAnalogWecker::BBZeitClick()
{
    const std::optional<TEnteredTime> entered = RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s);
    if (!entered)
        return;
    FClock->SetHours(entered->hour);
    FClock->SetMinutes(entered->minute);
    TellTimeSet(*this, *FClock);
}

void TFAnalogWecker::BBWeckzeitClick()
{
    const std::optional<TEnteredTime> entered = RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s);
    if (!entered)
        return;
    // Not a change of the clock: the alarm hand follows at the next tick.
    FClock->SetAlarm(entered->hour, entered->minute);
    TellAlarmSet(*this, *FClock);
    DescribeAlarmTime();
}

void TFAnalogWecker::Redraw()
{
    FAnalog->DrawOver(vcl::clSilver, DrawnHands());
    DrawHands();
}

void TFAnalogWecker::DrawHands()
{
    FAlarmAngle = FAnalog->AlarmAngle(*FClock);
    FSecondAngle = FAnalog->SecondAngle(*FClock);
    FMinuteAngle = FAnalog->MinuteAngle(*FClock);
    FHourAngle = FAnalog->HourAngle(*FClock);
    FAnalog->DrawHands(DrawnHands());
    // The check box is read at every change: it has no handler of its own.
    if (FUi->CBAnAus->isChecked())
        CheckAlarm();
}

std::array<TDrawnHand, 4> TFAnalogWecker::DrawnHands() const
{
    return {{{AlarmHand, FAlarmAngle},
             {SecondHand, FSecondAngle},
             {MinuteHand, FMinuteAngle},
             {HourHand, FHourAngle}}};
}

void TFAnalogWecker::CheckAlarm()
{
    if (FClock->IsAlarm())
        vcl::Beep(*this);
}

void TFAnalogWecker::DescribeAlarmTime()
{
    // Read with the face, which shows the alarm time as its green hand.
    FAnalog->setAccessibleDescription(AlarmInWords(*FClock));
}

} // namespace dialalarm
