// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Windows.h"
#include "vcl/Application.h"
#include "vcl/Button.h"

#include <QSignalSpy>
#include <QTest>

// Checks that a button reports the release of a mouse button it saw pressed, wherever the pointer
// is by then, while a click needs the left button released on it. Each row presses in the middle
// of a shown button, releases at the row's point and counts the signals through spies.
class TestButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void mouseUpComesWhereverTheButtonIsReleased_data();
    void mouseUpComesWhereverTheButtonIsReleased();
};

void TestButton::mouseUpComesWhereverTheButtonIsReleased_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    // The button lies at (50, 50), 100 x 30, in a 300 x 200 window; the points are the button's own.
    QTest::newRow("left, on the button") << Qt::LeftButton << QPoint(50, 15) << 1;
    // In the window this is (200, 150): past the button's right and lower edges, but within 300 x
    // 200.
    QTest::newRow("left, outside, on the window") << Qt::LeftButton << QPoint(150, 100) << 0;
    // In the window this is (-30, -20), beyond its upper left corner.
    QTest::newRow("left, outside the window") << Qt::LeftButton << QPoint(-80, -70) << 0;
    QTest::newRow("right, outside") << Qt::RightButton << QPoint(150, 100) << 0;
    QTest::newRow("middle, on the button") << Qt::MiddleButton << QPoint(50, 15) << 0;
}

void TestButton::mouseUpComesWhereverTheButtonIsReleased()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(300, 200);
    vcl::TButton button(&window);
    button.setGeometry(50, 50, 100, 30);
    QVERIFY(ShowAndWait(window));
    QSignalSpy downs(&button, &vcl::TButton::mouseDown);
    QSignalSpy ups(&button, &vcl::TButton::mouseUp);
    QSignalSpy clicked(&button, &QPushButton::clicked);

    QTest::mousePress(&button, mouseButton, {}, QPoint(50, 15));
    QCOMPARE(downs.size(), 1);
    QCOMPARE(ups.size(), 0);
    QTest::mouseRelease(&button, mouseButton, {}, release);

    // Exactly one: the release is neither lost outside the button nor reported twice.
    QCOMPARE(ups.size(), 1);
    QCOMPARE(clicked.size(), clicks);
    QVERIFY(!button.isDown());
}

QTEST_MAIN(TestButton)
#include "tst_button.moc"
