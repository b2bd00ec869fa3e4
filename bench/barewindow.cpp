// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// The yardsticks for start-up and memory: an empty Qt window, nothing else, or with LABEL one push button
// with that text, which adds what drawing the first text costs (the font's loading and its first glyphs).
// With WIDTH and HEIGHT it takes the client size of the program it is compared with, so both pay for the same
// backing store.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    if (argc >= 3)
        window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    if (argc >= 4) {
        auto *button = new QPushButton(QString::fromLocal8Bit(argv[3]), &window);
        button->setGeometry(8, 8, 100, 25);
    }
    window.show();
    return QApplication::exec();
}
