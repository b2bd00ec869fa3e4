// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

class TClockWithTimer;

namespace tickclock {

namespace Ui {
class TForm1;
}

// The timer clock window: the clock runs on its own timer, but the label shows its time only at start, on
// "Aktuelle Uhrzeit?" and after "Setzen". The window has no listener and no timer of its own.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
    void FormCreate();
    void BZeitClick();
    void BSetzenClick();
    void ShowTime();
    // What a screen reader gets of the time just shown: the label's name, and the result told with the button
    // that was pressed, if any. Called last, after the behaviour.
    void ForReaders(QWidget *pressed);

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TForm1> FUi;
    std::unique_ptr<TClockWithTimer> FClock;
};

} // namespace tickclock
