// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// The floor of Qt's repaint path for a clock: a window of WIDTH x HEIGHT that once a second paints a box of
// BOXWIDTH x BOXHEIGHT into its picture, in another colour each time, and asks to repaint just that box. What
// a clock program spends beyond it is its own drawing and model.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class TFloor : public QWidget
{
public:
    TFloor(QSize size, QSize box) : FPicture(size, QImage::Format_RGB32), FBox(QPoint(8, 8), box)
    {
        resize(size);
        FPicture.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        FTimer.setTimerType(Qt::PreciseTimer);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            QPainter painter(&FPicture);
            painter.fillRect(FBox, ++FTicks % 2 != 0 ? Qt::red : Qt::black);
            update(FBox);
        });
        FTimer.start(1000);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), FPicture, event->rect());
    }

private:
    QImage FPicture;
    QRect FBox;
    QTimer FTimer;
    int FTicks = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    // As the clock programs do: under X11 images go to the server as plain requests.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    if (argc < 5)
        return 2;
    const auto number = [&](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
    TFloor window({number(1), number(2)}, {number(3), number(4)});
    window.show();
    return QApplication::exec();
}
