// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// The start-up every program shares, with a real application object each time (on the offscreen platform).
class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUp_data();
    void startUp();
};

void TestApplication::startUp_data()
{
    QTest::addColumn<QByteArray>("userSetting"); // a null array: the user has not set it
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("not set: plain image requests") << QByteArray() << "1"_ba;
    QTest::newRow("the user's 0 stands") << "0"_ba
                                         << "0"_ba;
    QTest::newRow("the user's empty value stands") << ""_ba
                                                   << ""_ba;
}

void TestApplication::startUp()
{
    QFETCH(QByteArray, userSetting);
    QFETCH(QByteArray, expected);
    if (userSetting.isNull())
        qunsetenv("QT_XCB_NO_MITSHM");
    else
        qputenv("QT_XCB_NO_MITSHM", userSetting);

    int argc = 1;
    char program[] = "/opt/clocks/bin/ledalarm";
    char *argv[] = {program, nullptr};
    // cppcheck-suppress unreadVariable ; what the test checks is what constructing it sets up
    vcl::TApplication application(argc, argv);

    QVERIFY(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), expected);
    // The menu entry is named after the program file.
    QCOMPARE(QGuiApplication::desktopFileName(), u"ledalarm"_s);
}

QTEST_APPLESS_MAIN(TestApplication)
#include "tst_application.moc"
