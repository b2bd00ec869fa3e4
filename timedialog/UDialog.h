// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class TDialog;
}

class TAlarmClock;
class TClock;
class TDialog;

// The hour and the minute typed, each as its 32-bit pattern: any whole number the conversion takes (99 and -5
// included) comes through unchanged; what it means is the clock model's business.
struct TEnteredTime
{
    std::uint32_t hour;
    std::uint32_t minute;
};

// One use of the time-entry dialog, the steps ledclock's BSetzenClick writes out:
//  1. a fresh TDialog owned by `owner` (the main window) is kept in `dialog` (the window's FDialog);
//  2. its title becomes `caption`;
//  3. it is shown modally; the program's timers keep firing until it closes;
//  4. unless "Abbruch" closed it, the hour text and then the minute text are converted with vcl::StrToInt
//     and returned; a rejected text throws vcl::EConvertError out of this function, so the calling handler
//     ends with the platform's error report and nothing is applied;
//  5. the dialog is freed and `dialog` cleared on every path, the throwing one included.
// Returns nothing when "Abbruch" closed it.
std::optional<TEnteredTime> RunTimeDialog(QWidget *owner, TDialog *&dialog, const QString &caption);

// What a screen reader hears of a time set through the dialog: the clock's new time, "Uhrzeit 7 Uhr 30 und 5
// Sekunden", or its new alarm time, "Weckzeit 7 Uhr 30", told with the control of `owner` that the focus
// returns to as the dialog closes.
void TellTimeSet(const QWidget &owner, const TClock &clock);
void TellAlarmSet(const QWidget &owner, const TAlarmClock &clock);

// The modal dialog in which the user types an hour and a minute. It checks and converts nothing; it only
// closes and remembers whether "Abbruch" closed it. Enter and Esc do not close it; "Ok", "Abbruch" and the
// close box do.
class TDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TDialog(QWidget *owner);
    ~TDialog() override;

    // False at creation; true only once "Abbruch" has been pressed. The close box leaves it false, so
    // closing the window applies the entries like "Ok".
    bool Cancelled() const { return FCancelled; }
    // The texts of the edits EHour and EMin, as typed.
    QString HourText() const;
    QString MinuteText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BOkClick();
    void BAbbruchClick();

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TDialog> FUi;
    bool FCancelled = false;
};
