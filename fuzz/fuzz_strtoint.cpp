// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Fuzzes StrToInt against a second, plain reading of the whole-number rule in 64-bit arithmetic. Any
// difference in value, in accepting or rejecting, or in the rejection's message stops the run.
#include "vcl/core/Conversion.h"
#include "vcl/core/Errors.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t TwoTo31 = std::int64_t{1} << 31;
constexpr std::int64_t TwoTo32 = std::int64_t{1} << 32;

// The digit's value in the given base (10 or 16), or -1. Only ASCII digits and letters count.
int DigitValue(char16_t c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'z')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'Z')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Blanks, an optional sign, then either decimal digits in the signed 32-bit range, or a hex prefix and up to
// eight significant hex digits read as a 32-bit two's-complement value; nothing after the digits.
std::optional<std::int32_t> Reference(const std::u16string &text)
{
    std::size_t at = text.find_first_not_of(u' ');
    if (at == std::u16string::npos)
        return std::nullopt;
    std::int64_t sign = 1;
    if (text[at] == u'-' || text[at] == u'+') {
        sign = text[at] == u'-' ? -1 : 1;
        ++at;
    }
    const std::u16string rest = text.substr(at);

    int base = 10;
    std::u16string digits = rest;
    for (const std::u16string_view prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (rest.starts_with(prefix)) {
            base = 16;
            digits = rest.substr(prefix.size());
            break;
        }
    }
    if (digits.empty())
        return std::nullopt;

    // Leading zeros add nothing; past that, the value is built digit by digit and capped once it is out of
    // any range the rule admits, so that no length of text overflows 64 bits.
    std::int64_t value = 0;
    int significant = 0;
    for (const char16_t c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        if (value > 0 || digit > 0)
            ++significant;
        value = std::min<std::int64_t>(value * base + digit, TwoTo32 * 16);
    }

    std::int64_t result = 0;
    if (base == 16) {
        if (significant > 8)
            return std::nullopt;
        const std::int64_t pattern = value >= TwoTo31 ? value - TwoTo32 : value;
        result = sign * pattern;
        // Negating the most negative pattern wraps, as it does in a 32-bit register.
        if (result == TwoTo31)
            result = -TwoTo31;
    } else {
        result = sign * value;
        if (result < -TwoTo31 || result >= TwoTo31)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(result);
}

[[noreturn]] void Diverged(const QString &text, const char *what)
{
    std::fprintf(stderr, "StrToInt diverges from the rule (%s) on \"%s\"\n", what, qPrintable(text));
    std::abort();
}

} // namespace

// libFuzzer's entry point, which libFuzzer declares in no header of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // UTF-8, so that both plain ASCII and look-alikes from elsewhere in Unicode (other digits, other blanks)
    // are within reach; a malformed sequence becomes U+FFFD, which the rule rejects like any other letter.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<std::int32_t> expected = Reference(text.toStdU16String());

    std::optional<std::int32_t> actual;
    try {
        actual = vcl::StrToInt(text);
    } catch (const vcl::EConvertError &error) {
        if (error.Message() != QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
            Diverged(text, "message");
    }

    if (expected.has_value() != actual.has_value())
        Diverged(text, expected ? "rejected a whole number" : "accepted a non-number");
    if (expected && *expected != *actual)
        Diverged(text, "value");
    return 0;
}
