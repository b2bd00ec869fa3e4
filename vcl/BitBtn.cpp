// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/BitBtn.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>

namespace vcl {

// Cuts the button's icon out of the picture sheet anew after either setter, so the sheet and the
// count may be set in either order.
TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {}

void TBitBtn::setGlyph(const QPixmap &picture)
{
    FGlyph = picture;
    UpdateIcon();
}

void TBitBtn::setNumGlyphs(int count)
{
    FNumGlyphs = count;
    UpdateIcon();
}

void TBitBtn::UpdateIcon()
{
    // Keeps a null sheet from the pixel read and a zero count from the division below.
    if (FGlyph.isNull() || FNumGlyphs < 1) {
        setIcon(QIcon());
        return;
    }
    const QImage sheet = FGlyph.toImage();
    const QRgb background = sheet.pixel(0, sheet.height() - 1);
    // Rounds down: 33 pixels for 2 images give 16 each, and the last column goes unused.
    const int width = sheet.width() / FNumGlyphs;
    const auto image = [&](int index) {
        QPixmap picture = QPixmap::fromImage(sheet.copy(index * width, 0, width, sheet.height()));
        picture.setMask(picture.createMaskFromColor(QColor(background), Qt::MaskInColor));
        return picture;
    };
    QIcon icon(image(0));
    if (FNumGlyphs >= 2)
        icon.addPixmap(image(1), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(width, sheet.height()));
}

} // namespace vcl
