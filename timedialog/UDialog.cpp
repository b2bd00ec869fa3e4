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
#include <QScopeGuard>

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

std::optional<TEnteredTime> RunTimeDialog(QWidget *owner, TDialog *&dialog, const QString &caption)
{
    // Made for this one use; `used` frees it as the function ends, on every path, a rejected entry's
    // included, and the guard clears the field just before.
    const auto used = std::make_unique<TDialog>(owner);
    dialog = used.get();
    const auto forget = qScopeGuard([&dialog] { dialog = nullptr; });
    dialog->setWindowTitle(caption);
    dialog->exec();
    if (dialog->Cancelled())
        return std::nullopt;
    // Both conversions before either number is handed on, so a rejected text changes nothing.
    const std::int32_t hour = vcl::StrToInt(dialog->HourText());
    const std::int32_t minute = vcl::StrToInt(dialog->MinuteText());
    return TEnteredTime{static_cast<std::uint32_t>(hour), static_cast<std::uint32_t>(minute)};
}

namespace {
void TellOnReturn(const QWidget &owner, const QString &words)
{
    if (QWidget *opener = owner.focusWidget())
        vcl::TellOnReturn(*opener, words);
}
} // namespace

void TellTimeSet(const QWidget &owner, const TClock &clock)
{
    TellOnReturn(owner, QStringLiteral("Uhrzeit ") + ClockInWords(clock));
}

void TellAlarmSet(const QWidget &owner, const TAlarmClock &clock)
{
    TellOnReturn(owner, AlarmInWords(clock));
}
