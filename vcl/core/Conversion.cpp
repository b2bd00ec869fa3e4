// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Conversion.h"

#include "vcl/core/Errors.h"

namespace vcl {

namespace {

// Gives -1 for anything but ASCII 0 to 9, so digits of other scripts are rejected.
int DecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

int HexDigit(QChar c)
{
    if (const int d = DecimalDigit(c); d >= 0)
        return d;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(const QString &text)
{
    // The message quotes the whole input, including any blanks and sign already skipped.
    const auto rejected = [&text] {
        return EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert"), text);
    };

    const qsizetype end = text.size();
    qsizetype i = 0;
    while (i < end && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < end && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < end && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text, blanks alone, a lone sign and a prefix without digits; past here a digit
    // loop runs at least once.
    if (i == end)
        throw rejected();

    // Unsigned arithmetic throughout: the hex value wraps like a 32-bit register, and the decimal one is
    // bounded before it could.
    std::uint32_t magnitude = 0;
    if (hex) {
        int significant = 0;
        for (; i < end; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                throw rejected();
            // Leading zeros do not count, so "$000000001" gives 1, while a ninth significant digit
            // is refused before the shift would lose bits.
            if (significant > 0 || digit > 0)
                ++significant;
            if (significant > 8)
                throw rejected();
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(digit);
        }
    } else {
        const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
        for (; i < end; ++i) {
            const int digit = DecimalDigit(text[i]);
            // Checks magnitude * 10 + digit against the limit without overflowing: after
            // 214748364, a 7 passes, but for an 8 the bound is 214748363, so "2147483648" is
            // rejected unless negative.
            if (digit < 0 || magnitude > (limit - static_cast<std::uint32_t>(digit)) / 10)
                throw rejected();
            magnitude = magnitude * 10 + static_cast<std::uint32_t>(digit);
        }
    }
    // The sign applies to hex too, modulo 2^32: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace vcl
