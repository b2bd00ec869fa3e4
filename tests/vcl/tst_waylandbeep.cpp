// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Compositor.h"
#include "vcl/Beep.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>

namespace {
// The compositor Qt's Wayland platform connects to, with its system bell, listening in a runtime folder of
// its own. It is made before the application and ends after it: it serves Qt's connection to the last.
struct TDesktop
{
    QTemporaryDir runtime;
    TCompositor compositor{true};
};

TDesktop &Desktop()
{
    static TDesktop desktop;
    return desktop;
}
} // namespace

// A beep of the program's on Qt's Wayland platform rings the compositor's system bell on Qt's own connection,
// for the surface of the window whose clock rings: a compositor may drop a ring for no window, or play it for
// the wrong one.
class TestWaylandBeep : public QObject
{
    Q_OBJECT

public:
    static void initMain();

private Q_SLOTS:
    void initTestCase();
    void ringsForItsWindow_data();
    void ringsForItsWindow();

private:
    // Two windows on the desktop, the first behind a dialog of its own, as an alarm clock's is while its
    // alarm time is set.
    QWidget FFirst;
    QDialog FDialog{&FFirst};
    QWidget FSecond;
    QPushButton FButton{&FSecond};
};

// Before the application: Qt's platform connects to the compositor as the application is made.
void TestWaylandBeep::initMain()
{
    TDesktop &desktop = Desktop();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(desktop.runtime.path()));
    desktop.compositor.OfferDesktop();
    qputenv("WAYLAND_DISPLAY", QByteArray::fromStdString(desktop.compositor.Listen()));
    qputenv("QT_QPA_PLATFORM", "wayland");
    // Without a title bar of Qt's own, which Qt would ask EGL whether it can draw.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // The compositor is the whole desktop: no desktop portal for Qt 6.8 and later to ask on a session bus.
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    desktop.compositor.Start();
}

void TestWaylandBeep::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    FFirst.setWindowTitle(QStringLiteral("Erstes Fenster"));
    FDialog.setWindowTitle(QStringLiteral("Dialog des ersten Fensters"));
    FSecond.setWindowTitle(QStringLiteral("Zweites Fenster"));
    FButton.setText(QStringLiteral("Knopf"));
    FFirst.show();
    FSecond.show();
    FDialog.show();
    // The compositor shows each window at its first commit, and Qt exposes it then; a loaded machine may take
    // its time.
    const std::array<QWidget *, 3> windows = {&FFirst, &FSecond, &FDialog};
    for (QWidget *const window : windows)
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
}

void TestWaylandBeep::ringsForItsWindow_data()
{
    QTest::addColumn<QWidget *>("ringing");
    // The title of the window whose surface the ring names, as the compositor got it.
    QTest::addColumn<QString>("window");
    // The column's own type: Qt Test takes no other.
    // cppcheck-suppress constVariablePointer ; a pointer to const would be another column type
    QWidget *const control = &FButton;
    QTest::newRow("a window behind its dialog") << &FFirst << QStringLiteral("Erstes Fenster");
    QTest::newRow("another window") << &FSecond << QStringLiteral("Zweites Fenster");
    QTest::newRow("a control inside a window") << control << QStringLiteral("Zweites Fenster");
}

void TestWaylandBeep::ringsForItsWindow()
{
    QFETCH(QWidget *, ringing);
    QFETCH(QString, window);
    const TCompositor &compositor = Desktop().compositor;
    const std::size_t before = compositor.Rings().size();
    vcl::Beep(*ringing);
    QVERIFY(compositor.Heard(before + 1));
    const TRing ring = compositor.Rings().at(before);
    QVERIFY2(ring.owner, "the ring named no window");
    QCOMPARE(QString::fromStdString(ring.title), window);
    // On the connection that made the window, Qt's own.
    QCOMPARE(ring.ringer, ring.owner);
}

QTEST_MAIN(TestWaylandBeep)
#include "tst_waylandbeep.moc"
