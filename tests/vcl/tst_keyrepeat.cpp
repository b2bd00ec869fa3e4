// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestKeyRepeat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void heldKeyClicksOnce_data();
    void heldKeyClicksOnce();
    void pressAfterLostReleaseIsNew();
};

void TestKeyRepeat::heldKeyClicksOnce_data()
{
    QTest::addColumn<int>("key");
    // What the window gets while the key is held: P a press, R a release; in lower case marked as a repeat.
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("inDialog");

    // X11 asked for detectable repeats sends the repeated presses alone, and Qt does not mark them.
    QTest::newRow("Space, repeated presses alone") << int(Qt::Key_Space) << QStringLiteral("PPPPR") << false;
    QTest::newRow("Space, repeats marked") << int(Qt::Key_Space) << QStringLiteral("PrprpR") << false;
    QTest::newRow("Enter, repeated presses alone") << int(Qt::Key_Return) << QStringLiteral("PPPPR") << false;
    // In a dialog Qt clicks the focused button at every Enter, repeated or not.
    QTest::newRow("Enter in a dialog, repeats marked")
        << int(Qt::Key_Return) << QStringLiteral("PrprpR") << true;
    QTest::newRow("Enter in a dialog, repeated presses alone")
        << int(Qt::Key_Return) << QStringLiteral("PPPPR") << true;
}

void TestKeyRepeat::heldKeyClicksOnce()
{
    QFETCH(int, key);
    QFETCH(QString, events);
    QFETCH(bool, inDialog);

    QDialog dialog;
    QWidget plain;
    QWidget &window = inDialog ? dialog : plain;
    QPushButton button(QStringLiteral("Zählen"), &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QVERIFY(button.hasFocus());
    QSignalSpy clicks(&button, &QPushButton::clicked);

    const auto hold = [&](const QString &held) {
        for (const QChar event : held) {
            // The window system's events come to the window and carry the physical key.
            QKeyEvent sent(
                event.toUpper() == u'P' ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 65, 0,
                0, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"), event.isLower());
            QCoreApplication::sendEvent(window.windowHandle(), &sent);
        }
    };
    hold(events);
    QCOMPARE(clicks.size(), 1);
    // The release ended the hold: the next press is a press of its own.
    hold(QStringLiteral("PR"));
    QCOMPARE(clicks.size(), 2);
}

void TestKeyRepeat::pressAfterLostReleaseIsNew()
{
    // Enter closes a box on its press, and its release may go to no window of the program: the next Enter
    // is a press of its own.
    QWidget window;
    QPushButton button(QStringLiteral("Zählen"), &window);
    QWidget box;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    const auto press = [&window] {
        QKeyEvent sent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
        QCoreApplication::sendEvent(window.windowHandle(), &sent);
    };
    press();
    QCOMPARE(clicks.size(), 1);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.hide();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    press();
    QCOMPARE(clicks.size(), 2);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
    QCoreApplication::sendEvent(window.windowHandle(), &released);
}

QTEST_MAIN(TestKeyRepeat)
#include "tst_keyrepeat.moc"
