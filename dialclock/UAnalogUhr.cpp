// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "dialclock/UAnalogUhr.h"

#include "ui_UAnalogUhr.h"

#include "analogface/UAnalog.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Colors.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace dialclock {

TFAnalogUhr::TFAnalogUhr(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TFAnalogUhr>())
{
    FUi->setupUi(this);
    // The one white window of the system; its panel keeps the button face of the platform's panels.
    QPalette face = FUi->Panel1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    FUi->Panel1->setPalette(face);
    QPalette white = palette();
    white.setColor(QPalette::Window, vcl::clWhite);
    setPalette(white);
    vcl::UseDesignedLayout(this, {319, 114});
    vcl::Bind(FUi->BZeit, &QPushButton::clicked, this, &TFAnalogUhr::BZeitClick);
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
    FAnalog->ReadAs(*FClock);
}

void TFAnalogUhr::BZeitClick()
{
    const std::optional<TEnteredTime> entered = RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s);
    if (!entered)
        return;
    FClock->SetHours(entered->hour);
    FClock->SetMinutes(entered->minute);
    TellTimeSet(*this, *FClock);
}

void TFAnalogUhr::Redraw()
{
    FAnalog->DrawOver(vcl::clSilver, DrawnHands());
    DrawHands();
}

void TFAnalogUhr::DrawHands()
{
    FSecondAngle = FAnalog->SecondAngle(*FClock);
    FMinuteAngle = FAnalog->MinuteAngle(*FClock);
    FHourAngle = FAnalog->HourAngle(*FClock);
    FAnalog->DrawHands(DrawnHands());
}

std::array<TDrawnHand, 3> TFAnalogUhr::DrawnHands() const
{
    return {{{SecondHand, FSecondAngle}, {MinuteHand, FMinuteAngle}, {HourHand, FHourAngle}}};
}

} // namespace dialclock
