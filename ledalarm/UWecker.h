// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

class TAlarmClock;
class TDialog;

namespace ledalarm {

namespace Ui {
class TFWecker;
}

// The digital alarm clock window: HH:MM on the LED display, following the clock from creation on. The time
// and the alarm time are set through the dialog; holding "Weckzeit anzeigen" down with any mouse button shows
// the alarm time instead; "Wecker An/Aus" switches the alarm and its lamp. While the alarm is on, every
// change of the clock that leaves it in the alarm minute beeps once.
class TFWecker : public QWidget
{
    Q_OBJECT

public:
    explicit TFWecker(QWidget *parent = nullptr);
    ~TFWecker() override;

private:
    void BSetzenClick();
    void FormCreate();
    void BWeckerStellenClick();
    void BWeckzeitMouseDown();
    void BWeckzeitMouseUp();
    void BAnAusClick();
    void ShowTime();
    void CheckAlarm();
    // What a screen reader gets, called last, after the behaviour: the alarm time as the description of
    // "Weckzeit anzeigen", and the alarm switch's state.
    void DescribeAlarmTime();
    void DescribeAlarmSwitch();

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TFWecker> FUi;
    std::unique_ptr<TAlarmClock> FClock;
    // The open time-entry dialog, only while a set handler runs it.
    TDialog *FDialog = nullptr;
    // False while "Weckzeit anzeigen" is held down: the display then shows the alarm time.
    bool FShowTime = true;
    bool FAlarmOn = false;
};

} // namespace ledalarm
