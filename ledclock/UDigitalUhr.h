// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

class TDialog;
class TInfoClock;

namespace ledclock {

namespace Ui {
class TFDigitalUhr;
}

// The digital clock window: HH:MM:SS on the LED display, following every change of the clock once
// "Uhr starten" has created and started it; "Zeit setzen" sets its hours and minutes through the dialog.
class TFDigitalUhr : public QWidget
{
    Q_OBJECT

public:
    explicit TFDigitalUhr(QWidget *parent = nullptr);
    ~TFDigitalUhr() override;

private:
    void BStartClick();
    void BSetzenClick();
    void FormCreate();
    void ShowTime();

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TFDigitalUhr> FUi;
    // None until "Uhr starten"; then created once, it lives as long as the window.
    std::unique_ptr<TInfoClock> FClock;
    // The open time-entry dialog, only while BSetzenClick runs it. The later windows run the same steps
    // through RunTimeDialog (timedialog/UDialog.h).
    TDialog *FDialog = nullptr;
};

} // namespace ledclock
