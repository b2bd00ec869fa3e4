// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TDialog;
}

class TAlarmClock;
class TClock;
class TDialog;

// A caller's apply step: gets the hour and the minute exactly as the conversion gave them (99 and -5
// included; what they mean is the clock model's business), and returns what they changed in words, which a
// screen reader is told (empty for nothing).
using TTimeEntry = std::function<QString(std::int32_t hour, std::int32_t minute)>;

// One use of the time-entry dialog, the same in every window that sets a time from it (ledclock's
// BSetzenClick goes through these steps in its own code):
//  1. a fresh TDialog owned by `owner` (the main window) is kept in `dialog` (the window's FDialog);
//  2. its title becomes `caption` if one is given; otherwise it keeps its own, "Zeit einstellen";
//  3. it is shown modally; the program's timers keep firing until it closes;
//  4. unless "Abbruch" closed it, the hour text and then the minute text are converted with vcl::StrToInt,
//     and only then both go to `apply`; a rejected text throws vcl::EConvertError out of this function, so
//     `apply` does not run and the calling handler ends with the platform's error report; what `apply`
//     returns is told to a screen reader on the control of `owner` that had the focus, which takes it back;
//  5. the dialog is freed and `dialog` cleared on every path, the throwing one included.
//
// Usage, from a handler bound with vcl::Bind (the window has `TDialog *FDialog = nullptr;` and its target
// links `timedialog`):
//
//     void TFWecker::BWeckerStellenClick()
//     {
//         RunTimeDialog(this, FDialog, u"Weckzeit stellen"_s, AlarmTimeEntry(*FClock));
//     }
//
// Pass std::nullopt as `caption` to keep the dialog's own title.
void RunTimeDialog(QWidget *owner, TDialog *&dialog, const std::optional<QString> &caption,
                   const TTimeEntry &apply);

// The two apply steps the windows share. Each number is passed on as its 32-bit pattern.
// The clock's hours, then its minutes; each setter notifies the clock's listener. The seconds stay. Tells
// "Uhrzeit 7 Uhr 30 und 5 Sekunden".
TTimeEntry ClockTimeEntry(TClock &clock);
// The alarm time, stored as entered; the clock's listener is not told. Tells "Weckzeit 7 Uhr 30" (see
// AlarmInWords in clockmodel/ClockInWords.h).
TTimeEntry AlarmTimeEntry(TAlarmClock &clock);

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
