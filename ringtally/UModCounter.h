// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

class TModCounter;

namespace ringtally {

namespace Ui {
class TForm1;
}

// The counter window: a count modulo 24 in large digits, advanced by "Zählen" and set from the edit by
// "Setzen". The label is a view of FCounter; the edit is never written by the program.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
    void FormCreate();
    void BZaehlenClick();
    void BSetzenClick();
    void ShowCount();
    // What a screen reader gets of the count just shown: the label's name, and the result told with the
    // button that was pressed, if any. Called last, after the behaviour.
    void ForReaders(QWidget *pressed);

    // The generated form: the controls of the stored layout, made by the constructor; their parent, this
    // window, frees them.
    std::unique_ptr<Ui::TForm1> FUi;
    std::unique_ptr<TModCounter> FCounter;
};

} // namespace ringtally
