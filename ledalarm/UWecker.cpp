// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "ledalarm/UWecker.h"

#include "ui_UWecker.h"

#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "timedialog/UDialog.h"
#include "vcl/Accessible.h"
#include "vcl/Beep.h"
#include "vcl/Colors.h"
#include "vcl/Controls.h"
#include "vcl/core/Events.h"
#include "vcl/core/Format.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace ledalarm {

TFWecker::TFWecker(QWidget *parent) : QWidget(parent), FUi(std::make_unique<Ui::TFWecker>())
{
    FUi->setupUi(this);
    // The lamp starts off. It takes the display's colours, lit red and unlit maroon, from the same constants.
    FUi->SAlarm->setBrushColor(vcl::clMaroon);
    vcl::UseDesignedLayout(this, {346, 121});
    vcl::Bind(FUi->BSetzen, &QPushButton::clicked, this, &TFWecker::BSetzenClick);
    vcl::Bind(FUi->BWeckerStellen, &QPushButton::clicked, this, &TFWecker::BWeckerStellenClick);
    // Mouse only, and no click: the keyboard cannot show the alarm time.
    vcl::Bind(FUi->BWeckzeit, &vcl::TButton::mouseDown, this, &TFWecker::BWeckzeitMouseDown);
    vcl::Bind(FUi->BWeckzeit, &vcl::TButton::mouseUp, this, &TFWecker::BWeckzeitMouseUp);
    vcl::Bind(FUi->BAnAus, &QPushButton::clicked, this, &TFWecker::BAnAusClick);
    // Read in words, not as the colon the display shows between its cells; the alarm time, which it shows
    // cut to its four cells when negative, as it was entered.
    FUi->LedUhr->SetReading(
        [this](const QString &shown) { return FShowTime ? ShownTimeInWords(shown) : AlarmInWords(*FClock); });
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
    DescribeAlarmTime();
}

void TFWecker::BSetzenClick()
{
    const std::optional<TEnteredTime> entered = RunTimeDialog(this, FDialog, u"Uhrzeit stellen"_s);
    if (!entered)
        return;
    FClock->SetHours(entered->hour);
    FClock->SetMinutes(entered->minute);
    TellTimeSet(*this, *FClock);
}

void TFWecker::BWeckerStellenClick()
{
    const std::optional<TEnteredTime> entered = RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s);
    if (!entered)
        return;
    // Stored as entered, and not a change of the clock: display and alarm check wait for the next tick.
    FClock->SetAlarm(entered->hour, entered->minute);
    TellAlarmSet(*this, *FClock);
    DescribeAlarmTime();
}

void TFWecker::BWeckzeitMouseDown()
{
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    FClock->GetAlarm(hour, minute);
    // Read back as the signed numbers they were typed as: -5 shows as "-05", and the display then cuts the
    // text to its four cells.
    const QString text =
        vcl::TwoDigits(static_cast<std::int32_t>(hour)) + vcl::TwoDigits(static_cast<std::int32_t>(minute));
    FShowTime = false;
    FUi->LedUhr->setValue(text);
}

void TFWecker::BWeckzeitMouseUp()
{
    FShowTime = true;
    ShowTime();
}

void TFWecker::BAnAusClick()
{
    FAlarmOn = !FAlarmOn;
    FUi->SAlarm->setBrushColor(FAlarmOn ? vcl::clRed : vcl::clMaroon);
    DescribeAlarmSwitch();
}

void TFWecker::ShowTime()
{
    if (FShowTime)
        FUi->LedUhr->setValue(vcl::TwoDigits(FClock->GetHours()) + vcl::TwoDigits(FClock->GetMinutes()));
    // Also while the alarm time is held on the display: the alarm rings whatever it shows.
    if (FAlarmOn)
        CheckAlarm();
}

void TFWecker::CheckAlarm()
{
    if (FClock->IsAlarm())
        vcl::Beep(*this);
}

void TFWecker::DescribeAlarmTime()
{
    // The display shows the alarm time only while the mouse holds "Weckzeit anzeigen" down; a keyboard's or a
    // screen reader's user hears it with the button.
    FUi->BWeckzeit->setAccessibleDescription(AlarmInWords(*FClock));
}

void TFWecker::DescribeAlarmSwitch()
{
    // The lamp's colour, in words; and the switch's new state, told with the button.
    FUi->SAlarm->setAccessibleDescription(FAlarmOn ? u"an"_s : u"aus"_s);
    vcl::Tell(*FUi->BAnAus, FAlarmOn ? u"Wecker an"_s : u"Wecker aus"_s);
}

} // namespace ledalarm
