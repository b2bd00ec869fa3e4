// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

namespace vcl {

// A check box that answers to a click anywhere in its rectangle, not only on its box and its text, and that a
// screen reader finds where it is: the whole rectangle, where Qt would give the box and the text alone.
class TCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
};

} // namespace vcl
