// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "AllWindows.h"
#include "Windows.h"
#include "vcl/Application.h"

#include <QFontInfo>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Checks where each program's window opens and under what title, and which font draws in a few
// chosen controls. Both tests are driven by tables: Qt Test runs the method once for each row that
// its _data partner adds, and QFETCH takes the values out by column name. A row names its program,
// MakeWindow makes that window, and the window goes when the row ends, so rows share no window.
class TestLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void windowOpensAtItsDesignedPosition_data();
    void windowOpensAtItsDesignedPosition();
    void fontsAreSubstitutedAtTheirPixelSizes_data();
    void fontsAreSubstitutedAtTheirPixelSizes();
};

void TestLayouts::windowOpensAtItsDesignedPosition_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("position");

    // The outer top-left corners on the screen, as designed, and the titles, as the table of the programs
    // gives them to the tests that find the windows by their titles.
    for (const TProgram &program : Programs())
        QTest::newRow(program.name) << QString::fromLatin1(program.name) << QString::fromUtf8(program.title)
                                    << program.position;
    // The null title makes the test skip the title for this dialog.
    QTest::newRow("time-entry dialog") << u"timedialog"_s << QString() << QPoint(382, 234);
}

void TestLayouts::windowOpensAtItsDesignedPosition()
{
    QFETCH(QString, program);
    QFETCH(QString, title);
    QFETCH(QPoint, position);

    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QVERIFY(ShowAndWait(*window));
    // The frame counts here: geometry() would give the corner of the contents, which lies further
    // in wherever the platform draws a frame.
    QCOMPARE(window->frameGeometry().topLeft(), position);
    // Null, not empty: a program whose title is "" would still be compared.
    if (!title.isNull())
        QCOMPARE(window->windowTitle(), title);
}

void TestLayouts::fontsAreSubstitutedAtTheirPixelSizes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QString>("family");  // the one that draws
    // Points times 96 / 72, rounded: 8 pt gives 10.67, so 11, and 14 pt gives 18.67, so 19.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // Stored in points for 96 dpi: 8 pt is 11 pixels, 12 pt 16, 14 pt 19, 30 pt 40.
    QTest::newRow("a window's font, 8 pt")
        << u"ledclock"_s << QString() << u"Liberation Sans"_s << 11 << false;
    QTest::newRow("inherited by a button")
        << u"dialalarm"_s << u"BBZeit"_s << u"Liberation Sans"_s << 11 << false;
    QTest::newRow("the dialog's edit")
        << u"timedialog"_s << u"EHour"_s << u"Liberation Sans"_s << 11 << false;
    QTest::newRow("the dialog's colon, 14 pt")
        << u"timedialog"_s << u"Label2"_s << u"Liberation Sans"_s << 19 << true;
    QTest::newRow("a colon, 12 pt") << u"tickclock"_s << u"Label1"_s << u"Liberation Sans"_s << 16 << true;
    QTest::newRow("the count, Courier New 30 pt")
        << u"ringtally"_s << u"LZaehler"_s << u"Liberation Mono"_s << 40 << true;
    QTest::newRow("the time, Courier New 30 pt")
        << u"tickclock"_s << u"LZaehler"_s << u"Liberation Mono"_s << 40 << true;
}

void TestLayouts::fontsAreSubstitutedAtTheirPixelSizes()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    const std::unique_ptr<QWidget> window = MakeWindow(program);
    const QWidget *widget = control.isEmpty() ? window.get() : Find<QWidget>(*window, qPrintable(control));
    // QFontInfo tells the font that was matched; the QFont itself would only repeat the family
    // asked for.
    const QFontInfo drawn(widget->font());
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.pixelSize(), pixelSize);
    QCOMPARE(drawn.bold(), bold);
}

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
