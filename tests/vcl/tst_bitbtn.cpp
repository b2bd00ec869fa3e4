// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"
#include "vcl/BitBtn.h"

#include <QIcon>
#include <QPainter>
#include <QTest>

namespace {
// Checks how a bitmap button turns a sheet of pictures into its icon. The sheet is painted in
// memory and given to the button, then the icon is read back for one state, so that single pixels
// tell which part is shown and whether the olive ground has become transparent.
const QColor olive{128, 128, 0};

// A sheet of two 16 x 16 pictures on olive: a red square, then the same square in grey.
QPixmap Sheet()
{
    QImage sheet(32, 16, QImage::Format_RGB32);
    sheet.fill(olive);
    QPainter painter(&sheet);
    painter.fillRect(4, 4, 8, 8, Qt::red);
    // x = 20 is 4 within the second half, so each square covers 4 to 11 of its own picture and (8,
    // 8) hits it.
    painter.fillRect(20, 4, 8, 8, Qt::gray);
    return QPixmap::fromImage(sheet);
}

QImage Shown(const vcl::TBitBtn &button, QIcon::Mode mode)
{
    return button.icon().pixmap(button.iconSize(), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestBitBtn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void splitsSheetIntoEnabledAndDisabledPicture();
    void singlePictureServesBothStates();
};

void TestBitBtn::splitsSheetIntoEnabledAndDisabledPicture()
{
    vcl::TBitBtn button;
    button.setGlyph(Sheet());
    button.setNumGlyphs(2);
    QCOMPARE(button.iconSize(), QSize(16, 16));

    const QImage enabled = Shown(button, QIcon::Normal);
    QCOMPARE(enabled.size(), QSize(16, 16));
    QCOMPARE(enabled.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(enabled.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(enabled.pixelColor(15, 15).alpha(), 0);

    const QImage disabled = Shown(button, QIcon::Disabled);
    QCOMPARE(disabled.pixelColor(8, 8), QColor(Qt::gray));
    QCOMPARE(disabled.pixelColor(0, 0).alpha(), 0);
}

void TestBitBtn::singlePictureServesBothStates()
{
    vcl::TBitBtn button;
    button.setNumGlyphs(1);
    button.setGlyph(Sheet()); // the order of the two settings does not matter
    QCOMPARE(button.iconSize(), QSize(32, 16));
    // x = 24 lies in the grey square of the right half (20 to 27): with one glyph the sheet is not
    // cut.
    QCOMPARE(Shown(button, QIcon::Normal).pixelColor(24, 8), QColor(Qt::gray));
    QCOMPARE(Shown(button, QIcon::Normal).pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestBitBtn)
#include "tst_bitbtn.moc"
