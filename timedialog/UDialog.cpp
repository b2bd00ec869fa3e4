// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "timedialog/UDialog.h"

#include "ui_UDialog.h"

#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "vcl/Accessible.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"

#include <QKeyEvent>

#include <memory>

TDialog::TDialog(QWidget *owner) : QDialog(owner), FUi(std::make_unique<Ui::TDialog>())
{
    FUi->setupUi(this);
    // The platform's default frame, which a dialog in Qt lacks: minimise and maximise buttons too.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    vcl::UseDesignedLayout(this, {382, 234});
    vcl::Bind(FUi->BOk, &QPushButton::clicked, this, &TDialog::BOkClick);
    vcl::Bind(FUi->BAbbruch, &QPushButton::clicked, this, &TDialog::BAbbruchClick);
}

TDialog::~TDialog() = default;

void TDialog::keyPressEvent(QKeyEvent *event)
{
    // Neither button is a cancel button, so Esc must not end the dialog as Qt's dialogs otherwise do.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

QString TDialog::HourText() const
{
    return FUi->EHour->text();
}

QString TDialog::MinuteText() const
{
    return FUi->EMin->text();
}

void TDialog::BOkClick()
{
    close();
}

void TDialog::BAbbruchClick()
{
    FCancelled = true;
    close();
}

void RunTimeDialog(QWidget *owner, TDialog *&dialog, const std::optional<QString> &caption,
                   const TTimeEntry &apply)
{
    // Declared in this order so that the caller's field is cleared before the dialog goes, on every path.
    const auto used = std::make_unique<TDialog>(owner);
    dialog = used.get();
    const struct Forget
    {
        TDialog *&field;
        ~Forget() { field = nullptr; }
    } forget{dialog};

    if (caption)
        used->setWindowTitle(*caption);
    QWidget *const opener = owner->focusWidget();
    used->exec();
    if (used->Cancelled())
        return;
    // Both conversions before either value is applied, so a rejected text changes nothing.
    const std::int32_t hour = vcl::StrToInt(used->HourText());
    const std::int32_t minute = vcl::StrToInt(used->MinuteText());
    const QString told = apply(hour, minute);
    if (opener && !told.isEmpty())
        vcl::TellOnReturn(*opener, told);
}

TTimeEntry ClockTimeEntry(TClock &clock)
{
    return [&clock](std::int32_t hour, std::int32_t minute) {
        clock.SetHours(static_cast<std::uint32_t>(hour));
        clock.SetMinutes(static_cast<std::uint32_t>(minute));
        return QStringLiteral("Uhrzeit ") + ClockInWords(clock);
    };
}

TTimeEntry AlarmTimeEntry(TAlarmClock &clock)
{
    return [&clock](std::int32_t hour, std::int32_t minute) {
        clock.SetAlarm(static_cast<std::uint32_t>(hour), static_cast<std::uint32_t>(minute));
        return AlarmInWords(clock);
    };
}
