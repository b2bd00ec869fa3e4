// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialalarm/UAnalogWecker.h"

#include "ui_UAnalogWecker.h"

#include "analogface/UAnalog.h"
#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Accessible.h"
#include "vcl/Beep.h"
#include "vcl/Colors.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"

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
    // To a screen reader the face tells its time in words, worked out when the reader asks.
    vcl::UseWorkedOutName(*FAnalog, [this] { return ClockInWords(*FClock); });
    FAnalog->DrawFace(vcl::clSilver);
    // The angles are stored before the listener is bound, so the first Redraw finds the hands it draws over.
    DrawHands();
    FAnalog->SetRedraw([this] { FAnalog->DrawAgain(vcl::clSilver, DrawnHands()); });
    FClock->FOnChange = [this] { Redraw(); };
    FClock->Start();
    DescribeAlarmTime();
}

void TFAnalogWecker::BBZeitClick()
{
    RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s, ClockTimeEntry(*FClock));
}

void TFAnalogWecker::BBWeckzeitClick()
{
    // Not a change of the clock: the alarm hand follows at the next tick.
    RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s, AlarmTimeEntry(*FClock));
    DescribeAlarmTime();
}

void TFAnalogWecker::Redraw()
{
    FAnalog->DrawOver(vcl::clSilver, DrawnHands());
    DrawHands();
}

void TFAnalogWecker::DrawHands()
{
    // In the hands' order: each lies over the ones before it.
    FAlarmAngle = FAnalog->AlarmAngle(*FClock);
    FAnalog->DrawHand(AlarmHand, FAlarmAngle);
    FSecondAngle = FAnalog->SecondAngle(*FClock);
    FAnalog->DrawHand(SecondHand, FSecondAngle);
    FMinuteAngle = FAnalog->MinuteAngle(*FClock);
    FAnalog->DrawHand(MinuteHand, FMinuteAngle);
    FHourAngle = FAnalog->HourAngle(*FClock);
    FAnalog->DrawHand(HourHand, FHourAngle);
    // The check box is read at every change: it has no handler of its own.
    if (FUi->CBAnAus->isChecked())
        CheckAlarm();
    // For screen readers, the time the hands show.
    vcl::NameChanged(*FAnalog);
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
