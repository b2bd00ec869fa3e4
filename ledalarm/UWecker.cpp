// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledalarm/UWecker.h"

#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Beep.h"
#include "vcl/Controls.h"
#include "vcl/Events.h"

using namespace Qt::StringLiterals;

namespace ledalarm {

namespace {
// The lamp's colours: the display's red and maroon.
const QColor clRed(255, 0, 0);
const QColor clMaroon(128, 0, 0);
} // namespace

TFWecker::TFWecker(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    vcl::UseDesignedLayout(this, {346, 121});
    vcl::Bind(BSetzen, &QPushButton::clicked, this, &TFWecker::BSetzenClick);
    vcl::Bind(BWeckerStellen, &QPushButton::clicked, this, &TFWecker::BWeckerStellenClick);
    // Mouse only, and no click: the keyboard cannot show the alarm time.
    vcl::Bind(BWeckzeit, &vcl::TButton::mouseDown, this, &TFWecker::BWeckzeitMouseDown);
    vcl::Bind(BWeckzeit, &vcl::TButton::mouseUp, this, &TFWecker::BWeckzeitMouseUp);
    vcl::Bind(BAnAus, &QPushButton::clicked, this, &TFWecker::BAnAusClick);
    FormCreate();
}

TFWecker::~TFWecker() = default;

void TFWecker::FormCreate()
{
    FClock = std::make_unique<TAlarmClock>();
    FClock->FOnChange = [this] { ShowTime(); };
    FShowTime = true;
    FAlarmOn = false;
    FClock->Start();
}

void TFWecker::BSetzenClick()
{
    RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s, ClockTimeEntry(*FClock));
}

void TFWecker::BWeckerStellenClick()
{
    // Stored as entered, and not a change of the clock: display and alarm check wait for the next tick.
    RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s, AlarmTimeEntry(*FClock));
}

void TFWecker::BWeckzeitMouseDown()
{
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    FClock->GetAlarm(hour, minute);
    // Read back as the signed numbers they were typed as: -5 shows as "-05", and the display then cuts the
    // text to its four cells.
    const QString text =
        QString::asprintf("%2.2d%2.2d", static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minute));
    FShowTime = false;
    LedUhr->setValue(text);
}

void TFWecker::BWeckzeitMouseUp()
{
    FShowTime = true;
    ShowTime();
}

void TFWecker::BAnAusClick()
{
    FAlarmOn = !FAlarmOn;
    SAlarm->setBrushColor(FAlarmOn ? clRed : clMaroon);
}

void TFWecker::ShowTime()
{
    if (FShowTime)
        LedUhr->setValue(QString::asprintf("%2.2d%2.2d", static_cast<int>(FClock->GetHours()),
                                           static_cast<int>(FClock->GetMinutes())));
    // Also while the alarm time is held on the display: the alarm rings whatever it shows.
    if (FAlarmOn)
        CheckAlarm();
}

void TFWecker::CheckAlarm()
{
    if (FClock->IsAlarm())
        vcl::Beep();
}

} // namespace ledalarm
