// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui_UModCounter.h"

#include <QWidget>

#include <memory>

class TModCounter;

namespace ringtally {

// The counter window: a count modulo 24 in large digits, advanced by "Zählen" and set from the edit by
// "Setzen". The label is a view of FCounter; the edit is never written by the program.
class TForm1 : public QWidget, private Ui::TForm1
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

    std::unique_ptr<TModCounter> FCounter;
};

} // namespace ringtally
