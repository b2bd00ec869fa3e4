// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class TAlarmClock;
class TAnalog;
struct TDrawnHand;
class TDialog;

namespace dialalarm {

namespace Ui {
class TFAnalogWecker;
}

// The analog alarm clock window: a silver dial with a green alarm hand under a red seconds hand and black
// minutes and hours hands, all following the clock at every tick and every setting of the time. "Uhrzeit"
// and "Weckzeit" set the time and the alarm time through the time-entry dialog. While "Wecker an" is ticked,
// every change of the clock within the alarm minute beeps once. The hands are moved by overdraw, as in the
// analog clock; the dial is drawn once, at creation.
class TFAnalogWecker : public QWidget
{
    Q_OBJECT

public:
    explicit TFAnalogWecker(QWidget *parent = nullptr);
    ~TFAnalogWecker() override;

private:
    void FormCreate();
    void BBZeitClick();
    void BBWeckzeitClick();
    // The clock's listener.
    void Redraw();
    void DrawHands();
    // The hands at their stored angles, in the order they are drawn: each lies over the ones before it.
    std::array<TDrawnHand, 4> DrawnHands() const;
    void CheckAlarm();
    // For screen readers, called last, after the behaviour: the alarm time as the face's description.
    void DescribeAlarmTime();

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TFAnalogWecker> FUi;
    TAnalog *FAnalog = nullptr; // owned by the window, as its child
    std::unique_ptr<TAlarmClock> FClock;
    TDialog *FDialog = nullptr; // only while a set button's handler runs
    // The angles at which the hands on the picture were drawn: written by DrawHands, read by Redraw.
    double FSecondAngle = 0;
    double FMinuteAngle = 0;
    double FHourAngle = 0;
    double FAlarmAngle = 0;
};

} // namespace dialalarm
