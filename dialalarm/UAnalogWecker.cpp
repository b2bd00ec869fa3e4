// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialalarm/UAnalogWecker.h"

#include "analogface/UAnalog.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Beep.h"
#include "vcl/Controls.h"
#include "vcl/Events.h"

using namespace Qt::StringLiterals;

namespace dialalarm {

TFAnalogWecker::TFAnalogWecker(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    vcl::UseDesignedLayout(this, {319, 114});
    vcl::Bind(BBZeit, &QPushButton::clicked, this, &TFAnalogWecker::BBZeitClick);
    vcl::Bind(BBWeckzeit, &QPushButton::clicked, this, &TFAnalogWecker::BBWeckzeitClick);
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
}

void TFAnalogWecker::BBZeitClick()
{
    RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s, ClockTimeEntry(*FClock));
}

void TFAnalogWecker::BBWeckzeitClick()
{
    // Not a change of the clock: the alarm hand follows at the next tick.
    RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s, AlarmTimeEntry(*FClock));
}

void TFAnalogWecker::Redraw()
{
    vcl::TCanvas &canvas = FAnalog->Canvas();
    canvas.setPenColor(vcl::clSilver);
    canvas.setPenWidth(2);
    FAnalog->DrawHand(8, FAlarmAngle);
    FAnalog->DrawHand(9, FSecondAngle);
    canvas.setPenWidth(4);
    FAnalog->DrawHand(9, FMinuteAngle);
    FAnalog->DrawHand(7, FHourAngle);
    DrawHands();
}

void TFAnalogWecker::DrawHands()
{
    // In this order, so that the seconds hand lies over the alarm hand, the minutes hand over both and the
    // hours hand over all.
    vcl::TCanvas &canvas = FAnalog->Canvas();
    canvas.setPenColor(vcl::clLime);
    canvas.setPenWidth(2);
    FAlarmAngle = FAnalog->AlarmAngle(*FClock);
    FAnalog->DrawHand(8, FAlarmAngle);
    canvas.setPenColor(vcl::clRed);
    FSecondAngle = FAnalog->SecondAngle(*FClock);
    FAnalog->DrawHand(9, FSecondAngle);
    canvas.setPenColor(vcl::clBlack);
    canvas.setPenWidth(4);
    FMinuteAngle = FAnalog->MinuteAngle(*FClock);
    FAnalog->DrawHand(9, FMinuteAngle);
    FHourAngle = FAnalog->HourAngle(*FClock);
    FAnalog->DrawHand(7, FHourAngle);
    // The check box is read at every change: it has no handler of its own.
    if (CBAnAus->isChecked())
        CheckAlarm();
}

void TFAnalogWecker::CheckAlarm()
{
    if (FClock->IsAlarm())
        vcl::Beep();
}

} // namespace dialalarm
