// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Errors.h"
#include "vcl/core/Format.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <cstdint>

// Checks the conversions between text and numbers, and the application title made from a program's
// path. StrToInt is held to a strict grammar: leading blanks, one sign, an optional hex prefix,
// then digits to the very end; other text raises an EConvertError that quotes it. TwoDigits is
// compared with fixed texts and, for signed values, with printf's own result. The tests share no
// state, and each table of rows feeds the test of the same name.
class TestConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accepts_data();
    void accepts();
    void rejects_data();
    void rejects();
    void rejectsVeryLongText();
    void applicationTitle_data();
    void applicationTitle();
    void twoDigits_data();
    void twoDigits();
    void twoDigitsUnsigned_data();
    void twoDigitsUnsigned();
};

void TestConversion::accepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");

    QTest::newRow("plain") << u"7"_s << 7;
    QTest::newRow("leading zeros") << u"007"_s << 7;
    QTest::newRow("leading blanks") << u"   7"_s << 7;
    QTest::newRow("plus sign") << u"+7"_s << 7;
    QTest::newRow("minus sign") << u"-3"_s << -3;
    QTest::newRow("blanks then sign") << u"  -12"_s << -12;
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("minus zero") << u"-0"_s << 0;
    QTest::newRow("largest") << u"2147483647"_s << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so a minus sign before it
    // would not give an int either.
    QTest::newRow("smallest") << u"-2147483648"_s << std::int32_t{-2147483647 - 1};
    // Length alone is no overflow: 21 digits, but the value is 24.
    QTest::newRow("many leading zeros") << u"000000000000000000024"_s << 24;
    QTest::newRow("hex dollar") << u"$10"_s << 16;
    QTest::newRow("hex x") << u"x10"_s << 16;
    QTest::newRow("hex X") << u"X1f"_s << 31;
    QTest::newRow("hex 0x") << u"0x10"_s << 16;
    QTest::newRow("hex 0X, mixed case") << u"0XaBc"_s << 0xabc;
    // Hex digits give the 32 bits as they stand: 4294967295 - 4294967296 = -1. In decimal, values
    // beyond the signed range are refused instead.
    QTest::newRow("hex eight digits wrap to negative") << u"$FFFFFFFF"_s << -1;
    QTest::newRow("hex top bit") << u"$80000000"_s << std::int32_t{-2147483647 - 1};
    // Fifteen digits, of which one counts; the limit of eight applies after the leading zeros.
    QTest::newRow("hex leading zeros are not significant") << u"$000000000000001"_s << 1;
    QTest::newRow("hex negated") << u"-$10"_s << -16;
    // The sign is applied after the wrap: $FFFFFFFF is -1, and negated it is 1.
    QTest::newRow("hex negated wraps") << u"-$FFFFFFFF"_s << 1;
    QTest::newRow("hex after blanks and sign") << u"  +0x7F"_s << 127;
}

void TestConversion::accepts()
{
    QFETCH(QString, text);
    QFETCH(qint32, expected);
    QCOMPARE(vcl::StrToInt(text), expected);
}

void TestConversion::rejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << u""_s;
    QTest::newRow("blanks only") << u"   "_s;
    QTest::newRow("letters") << u"abc"_s;
    // Blanks are skipped at the front only, not at the end nor between sign and digits.
    QTest::newRow("trailing blank") << u"7 "_s;
    QTest::newRow("blank after sign") << u"- 7"_s;
    QTest::newRow("sign alone") << u"-"_s;
    QTest::newRow("plus alone") << u"+"_s;
    QTest::newRow("two signs") << u"--7"_s;
    QTest::newRow("dollar alone") << u"$"_s;
    QTest::newRow("0x alone") << u"0x"_s;
    QTest::newRow("digits then letters") << u"12a"_s;
    QTest::newRow("decimal point") << u"1.5"_s;
    // Of the white space, the blank alone may lead; a tab is an error.
    QTest::newRow("leading tab") << u"\t7"_s;
    QTest::newRow("one too large") << u"2147483648"_s;
    QTest::newRow("one too small") << u"-2147483649"_s;
    QTest::newRow("far too large") << u"99999999999999999999"_s;
    // The value is 2 to the power of 32; cut to 32 bits it would pass as 0.
    QTest::newRow("nine significant hex digits") << u"$100000000"_s;
    QTest::newRow("hex with a bad digit") << u"$1G"_s;
    QTest::newRow("hex prefix twice") << u"0x$1"_s;
    // Unicode gives this character and the next the digit value 7, so a check by QChar::isDigit
    // would let them through; the digits must be the ASCII ones.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0667));
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF17));
    QTest::newRow("superscript two") << QString(QChar(0x00B2));
}

void TestConversion::rejects()
{
    QFETCH(QString, text);
    try {
        vcl::StrToInt(text);
        // Reached only if nothing was thrown; without it, a text wrongly accepted would pass the
        // test.
        QFAIL("accepted");
    } catch (const vcl::EConvertError &error) {
        QCOMPARE(error.Message(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
}

void TestConversion::rejectsVeryLongText()
{
    // Far more digits than any integer type holds: the overflow must end in the usual error, while
    // as many leading zeros before a 5 still give 5.
    const QString text = QString(100000, u'9');
    QVERIFY_THROWS_EXCEPTION(vcl::EConvertError, vcl::StrToInt(text));
    QCOMPARE(vcl::StrToInt(QString(100000, u'0') + u'5'), 5);
}

void TestConversion::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << u"/usr/bin/ledclock"_s << u"ledclock"_s;
    // The first letter keeps its case and the rest becomes lower case: LEDClock gives Ledclock.
    QTest::newRow("upper case after the first letter") << u"/opt/LEDClock"_s << u"Ledclock"_s;
    QTest::newRow("extension") << u"C:/Programme/Project1.exe"_s << u"Project1"_s;
    // The first full stop of the file name counts, not the last, which would leave dial.clock.
    QTest::newRow("cut at the first full stop") << u"build/bin/dial.clock.bin"_s << u"dial"_s;
    QTest::newRow("no directory") << u"Wecker"_s << u"Wecker"_s;
}

void TestConversion::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(vcl::TitleFromPath(path), title);
}

void TestConversion::twoDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 padded") << 0 << u"00"_s;
    QTest::newRow("7 padded") << 7 << u"07"_s;
    QTest::newRow("59 as is") << 59 << u"59"_s;
    QTest::newRow("three digits") << 123 << u"123"_s;
    // The sign is not one of the two digits: -5 is padded to -05, three characters.
    QTest::newRow("negative padded") << -5 << u"-05"_s;
    QTest::newRow("negative two digits") << -42 << u"-42"_s;
    QTest::newRow("largest") << 2147483647 << u"2147483647"_s;
    // The smallest int has no positive counterpart, so its digits cannot be had by negating it as
    // an int.
    QTest::newRow("smallest") << (-2147483647 - 1) << u"-2147483648"_s;
}

void TestConversion::twoDigits()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(vcl::TwoDigits(value), text);
    // The printf format that the rule names, as the reference.
    QCOMPARE(vcl::TwoDigits(value), QString::asprintf("%2.2d", value));
}

void TestConversion::twoDigitsUnsigned_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 padded") << 0U << u"00"_s;
    QTest::newRow("7 padded") << 7U << u"07"_s;
    QTest::newRow("59 as is") << 59U << u"59"_s;
    // The same 32 bits read as signed are -1, which would give -01.
    QTest::newRow("beyond the signed range, no sign") << 4294967295U << u"4294967295"_s;
}

void TestConversion::twoDigitsUnsigned()
{
    QFETCH(quint32, value);
    QFETCH(QString, text);
    QCOMPARE(vcl::TwoDigits(std::uint32_t{value}), text);
}

QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
