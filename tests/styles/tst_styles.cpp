// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "AllWindows.h"
#include "Windows.h"
#include "chled/CHLed.h"
#include "vcl/Application.h"
#include "vcl/Colors.h"
#include "vcl/Image.h"
#include "vcl/Shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The colours a widget shows, as it is drawn on the screen.
QSet<QRgb> Colours(QWidget &widget)
{
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y));
    return colours;
}

QSet<QRgb> Rgb(std::initializer_list<QColor> colours)
{
    QSet<QRgb> set;
    std::ranges::transform(colours, std::inserter(set, set.end()),
                           [](const QColor &colour) { return colour.rgb(); });
    return set;
}

// The room the style leaves for a button's icon and caption, and the room they take.
std::pair<QSize, QSize> ButtonRoom(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The label puts the icon left of the caption, four pixels apart.
    const QSize icon = button.icon().isNull() ? QSize() : button.iconSize() + QSize(4, 0);
    const QFontMetrics metrics = button.fontMetrics();
    return {room.size(), QSize(icon.width() + metrics.horizontalAdvance(button.text()),
                               std::max(icon.height(), metrics.height()))};
}

std::pair<QSize, QSize> CheckBoxRoom(const QCheckBox &box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return {room.size(), QSize(box.fontMetrics().horizontalAdvance(box.text()), box.fontMetrics().height())};
}

QString Overflow(const QString &caption, QSize needed, QSize room)
{
    return u"\"%1\" takes %2 x %3 pixels of %4 x %5"_s.arg(caption)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}
} // namespace

// Whatever style and palette the desktop names, every caption fits its control, the windows' background and
// text take the palette's colours, every colour the drawings fix stays as it is, and so do the fonts. The
// style comes from the environment, as a user's QT_STYLE_OVERRIDE.
class TestStyles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionsFit_data() { Programs(); }
    void captionsFit();
    void backgroundFollowsThePalette_data() { Programs(); }
    void backgroundFollowsThePalette();
    void fixedColoursStay_data() { Programs(); }
    void fixedColoursStay();
    void fontsStay_data() { Programs(); }
    void fontsStay();

private:
    static void Programs();
    // The palette that style and desktop give, before the programs' set-up.
    QPalette FDesktop;
};

void TestStyles::initTestCase()
{
    FDesktop = QApplication::palette();
    vcl::SetUpPlatform();
    QVERIFY(QApplication::palette() == FDesktop);
    // Qt falls back to its default without a word where the named style is not installed.
    const QString wanted = qEnvironmentVariable("QT_STYLE_OVERRIDE", u"Fusion"_s);
    QVERIFY2(QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) == 0,
             qPrintable(u"the style is %1, not %2 (Adwaita's styles come with the package adwaita-qt6)"_s.arg(
                 QApplication::style()->name(), wanted)));
}

void TestStyles::Programs()
{
    QTest::addColumn<QString>("program");
    const QStringList programs = AllWindows();
    for (const QString &program : programs)
        QTest::newRow(qPrintable(program)) << program;
}

void TestStyles::captionsFit()
{
    QFETCH(QString, program);
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QVERIFY(ShowAndWait(*window));
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        const auto [room, needed] = ButtonRoom(*button);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(Overflow(button->text(), needed, room)));
    }
    const QList<QCheckBox *> boxes = window->findChildren<QCheckBox *>();
    for (const QCheckBox *box : boxes) {
        const auto [room, needed] = CheckBoxRoom(*box);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(Overflow(box->text(), needed, room)));
    }
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const QSize needed(label->fontMetrics().horizontalAdvance(label->text()),
                           label->fontMetrics().height());
        const QSize room = label->contentsRect().size();
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(Overflow(label->text(), needed, room)));
    }
}

void TestStyles::backgroundFollowsThePalette()
{
    QFETCH(QString, program);
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QVERIFY(ShowAndWait(*window));
    QCOMPARE(window->palette().color(QPalette::WindowText), FDesktop.color(QPalette::WindowText));
    // The bottom right corner is bare window everywhere.
    const QPoint corner(window->width() - 1, window->height() - 1);
    QVERIFY(!window->childAt(corner));
    const QColor expected = program == u"dialclock" ? vcl::clWhite : FDesktop.color(QPalette::Window);
    QCOMPARE(window->grab().toImage().pixelColor(corner), expected);
}

void TestStyles::fixedColoursStay()
{
    QFETCH(QString, program);
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QVERIFY(ShowAndWait(*window));
    if (auto *led = window->findChild<TCHLed *>()) {
        // Lit and unlit segments on the black panel, nothing else.
        QCOMPARE(Colours(*led), Rgb({vcl::clBlack, vcl::clRed, vcl::clMaroon}));
    }
    if (auto *lamp = window->findChild<vcl::TShape *>()) {
        const QImage shown = lamp->grab().toImage();
        QCOMPARE(shown.pixelColor(lamp->width() / 2, lamp->height() / 2), vcl::clMaroon);
        QCOMPARE(shown.pixelColor(lamp->width() / 2, 0), vcl::clBlack);
    }
    if (auto *picture = window->findChild<vcl::TImage *>()) {
        if (program == u"shapedraw") {
            Click(*window, "BKreis");
            Click(*window, "BEllipse");
            QVERIFY(QTest::qWaitFor([picture] {
                return Colours(*picture) == Rgb({vcl::clWhite, vcl::clBlue});
            }));
        } else {
            // The face: the white picture, the silver dial with its black outline and marks, the hands.
            QVERIFY(Colours(*picture)
                        .subtract(Rgb({vcl::clWhite, vcl::clSilver, vcl::clBlack, vcl::clRed, vcl::clLime}))
                        .isEmpty());
            const QImage shown = picture->grab().toImage();
            QCOMPARE(shown.pixelColor(0, 0), vcl::clWhite);
            // Right of the centre, where no hand points at 00:00:00.
            QCOMPARE(shown.pixelColor(picture->width() * 3 / 4, picture->height() / 2), vcl::clSilver);
        }
    }
}

void TestStyles::fontsStay()
{
    QFETCH(QString, program);
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QVERIFY(ShowAndWait(*window));
    // The window's font and its buttons' and edits', which no style may change (the larger labels are the
    // layouts' own, see tst_layouts).
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.append(window.get());
    for (const QWidget *widget : std::as_const(widgets)) {
        if (widget != window.get() && !qobject_cast<const QAbstractButton *>(widget) &&
            !qobject_cast<const QLineEdit *>(widget))
            continue;
        const QFontInfo drawn(widget->font());
        QCOMPARE(drawn.family(), u"Liberation Sans"_s);
        QCOMPARE(drawn.pixelSize(), 11);
        QVERIFY(!drawn.bold());
    }
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
