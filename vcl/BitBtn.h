// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace vcl {

// A push button with a small picture left of its caption. The picture comes as one sheet of numGlyphs equal
// images side by side: the first is shown while the button is enabled, the second (if there is one) while it
// is disabled. The colour of the sheet's bottom-left pixel is the background and shows as transparent.
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(int numGlyphs READ numGlyphs WRITE setNumGlyphs)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QPixmap glyph() const { return FGlyph; }
    void setGlyph(const QPixmap &picture);
    int numGlyphs() const { return FNumGlyphs; }
    void setNumGlyphs(int count);

private:
    void UpdateIcon();

    QPixmap FGlyph;
    int FNumGlyphs = 1;
};

} // namespace vcl
