// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class TAnalog;
struct TDrawnHand;
class TDialog;
class TInfoClock;

namespace dialclock {

namespace Ui {
class TFAnalogUhr;
}

// The analog clock window: a silver dial with a red seconds hand and black minutes and hours hands that
// follow the clock at every tick and every setting, and "Zeit", which sets hours and minutes through the
// time-entry dialog. The hands are moved by overdraw: the old ones are drawn again in silver at their stored
// angles, then the new ones are drawn; the dial is drawn once, at creation.
class TFAnalogUhr : public QWidget
{
    Q_OBJECT

public:
    explicit TFAnalogUhr(QWidget *parent = nullptr);
    ~TFAnalogUhr() override;

private:
    void FormCreate();
    void BZeitClick();
    // The clock's listener.
    void Redraw();
    void DrawHands();
    // The hands at their stored angles, in the order they are drawn: each lies over the ones before it.
    std::array<TDrawnHand, 3> DrawnHands() const;

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TFAnalogUhr> FUi;
    std::unique_ptr<TInfoClock> FClock;
    TAnalog *FAnalog = nullptr; // owned by the window, as its child
    TDialog *FDialog = nullptr; // only while BZeitClick runs
    // The angles at which the hands on the picture were drawn: written by DrawHands, read by Redraw.
    double FSecondAngle = 0;
    double FMinuteAngle = 0;
    double FHourAngle = 0;
};

} // namespace dialclock
