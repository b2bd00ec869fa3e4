// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace vcl {

// A shape control drawn as a circle: as large as the smaller side allows and centred, filled with the brush
// colour and outlined by the default pen, one black pixel wide. Changing the brush colour repaints it.
class TShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    explicit TShape(QWidget *parent = nullptr);

    QColor brushColor() const { return FBrushColor; }
    void setBrushColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FBrushColor = Qt::white;
};

} // namespace vcl
