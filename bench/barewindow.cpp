// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// The yardstick for start-up and memory: an empty Qt window, nothing else. With WIDTH and HEIGHT it takes the
// client size of the program it is compared with, so both pay for the same backing store.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    if (argc >= 3)
        window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    return QApplication::exec();
}
