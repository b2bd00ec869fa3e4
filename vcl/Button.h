// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace vcl {

// A push button that also reports every mouse button going down on it and coming up again, not only the left
// one. Keys (Space) still click it, but never report a mouse event.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseDown();
    // Comes to the button that had the press, wherever the pointer is when the button is released.
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace vcl
