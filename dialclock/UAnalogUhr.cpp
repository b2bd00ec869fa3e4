// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialclock/UAnalogUhr.h"

#include "analogface/UAnalog.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Controls.h"
#include "vcl/Events.h"

using namespace Qt::StringLiterals;

namespace dialclock {

TFAnalogUhr::TFAnalogUhr(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // The one white window of the system; its panel keeps the button face of the platform's panels.
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Panel1->setPalette(face);
    QPalette white = palette();
    white.setColor(QPalette::Window, vcl::clWhite);
    setPalette(white);
    vcl::UseDesignedLayout(this, {319, 114});
    vcl::Bind(BZeit, &QPushButton::clicked, this, &TFAnalogUhr::BZeitClick);
    FormCreate();
}

TFAnalogUhr::~TFAnalogUhr() = default;

void TFAnalogUhr::FormCreate()
{
    FClock = std::make_unique<TInfoClock>();
    FAnalog = new TAnalog(this, 5, 65, 260);
    FAnalog->DrawFace(vcl::clSilver);
    // The angles are stored before the listener is bound, so the first Redraw finds the hands it draws over.
    DrawHands();
    FClock->FOnChange = [this] { Redraw(); };
    FClock->Start();
}

void TFAnalogUhr::BZeitClick()
{
    RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s, ClockTimeEntry(*FClock));
}

void TFAnalogUhr::Redraw()
{
    vcl::TCanvas &canvas = FAnalog->Canvas();
    canvas.setPenColor(vcl::clSilver);
    canvas.setPenWidth(2);
    FAnalog->DrawHand(9, FSecondAngle);
    canvas.setPenWidth(4);
    FAnalog->DrawHand(9, FMinuteAngle);
    FAnalog->DrawHand(7, FHourAngle);
    DrawHands();
}

void TFAnalogUhr::DrawHands()
{
    // In this order, so that the minutes hand lies over the seconds hand and the hours hand over both.
    vcl::TCanvas &canvas = FAnalog->Canvas();
    canvas.setPenColor(vcl::clRed);
    canvas.setPenWidth(2);
    FSecondAngle = FAnalog->SecondAngle(*FClock);
    FAnalog->DrawHand(9, FSecondAngle);
    canvas.setPenColor(vcl::clBlack);
    canvas.setPenWidth(4);
    FMinuteAngle = FAnalog->MinuteAngle(*FClock);
    FAnalog->DrawHand(9, FMinuteAngle);
    FHourAngle = FAnalog->HourAngle(*FClock);
    FAnalog->DrawHand(7, FHourAngle);
}

} // namespace dialclock
