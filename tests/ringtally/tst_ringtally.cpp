// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Seams.h"
#include "Windows.h"
#include "ringtally/UModCounter.h"
#include "vcl/Application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The counter window, shown, with its controls found by name.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    // Read from the label itself, so a check sees the number on display and not a value kept
    // inside the form.
    QString Count() const { return Find<QLabel>(form, "LZaehler")->text(); }
    QString Entry() const { return Find<QLineEdit>(form, "ESetzen")->text(); }
    void Count(int clicks)
    {
        // Each step is a real click on the button, so n clicks advance the count by n, modulo 24.
        for (int i = 0; i < clicks; ++i)
            Click(form, "BZaehlen");
    }
    void Set(const QString &text)
    {
        Type(form, "ESetzen", text);
        Click(form, "BSetzen");
    }

    ringtally::TForm1 form;
};
} // namespace

// Every test, and every data row, builds its own TWindow, so no count carries over from one to the
// next.
class TestRingtally : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the set-up is in place before a form is
    // created.
    void initTestCase() { vcl::SetUpPlatform(); }
    void startsAtZero();
    void countsModulo24();
    void setsFromEdit_data();
    void setsFromEdit();
    void rejectedEntryChangesNothing_data();
    void rejectedEntryChangesNothing();
    void longPasteCutByTheEdit();
    void keysPressFocusedButton();
};

void TestRingtally::startsAtZero()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Modulo24-Zähler"));
    QCOMPARE(window.Count(), QStringLiteral("0"));
    QCOMPARE(window.Entry(), QStringLiteral("0"));
}

void TestRingtally::countsModulo24()
{
    TWindow window;
    // 23 is the highest count; the next click must wrap to 0.
    window.Count(23);
    QCOMPARE(window.Count(), QStringLiteral("23"));
    window.Count(1);
    QCOMPARE(window.Count(), QStringLiteral("0"));
}

void TestRingtally::setsFromEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("5") << u"5"_s << u"5"_s;
    QTest::newRow("23") << u"23"_s << u"23"_s;
    QTest::newRow("24 gives 0") << u"24"_s << u"0"_s;
    // Values above 23 are not reduced: 100 % 24 would be 4, yet the count becomes 0.
    QTest::newRow("100 gives 0, not 4") << u"100"_s << u"0"_s;
    QTest::newRow("-3 gives 0") << u"-3"_s << u"0"_s;
    QTest::newRow("leading blank") << u" 7"_s << u"7"_s;
    QTest::newRow("plus sign") << u"+7"_s << u"7"_s;
    QTest::newRow("hex $10") << u"$10"_s << u"16"_s;
    QTest::newRow("hex 0x10") << u"0x10"_s << u"16"_s;
    QTest::newRow("smallest integer gives 0") << u"-2147483648"_s << u"0"_s;
}

void TestRingtally::setsFromEdit()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TErrorLog errors;
    TWindow window;
    // Start away from 0, so that a row expecting 0 shows that the entry was applied.
    window.Count(3);
    window.Set(text);
    QCOMPARE(window.Count(), shown);
    QCOMPARE(window.Entry(), text); // the edit is never written
    QVERIFY(errors.texts.isEmpty());
    window.Count(1); // counting goes on from the set value
    // For 23 this expects (23 + 1) % 24 = 0, for 16 it expects 17.
    QCOMPARE(window.Count(), QString::number((shown.toInt() + 1) % 24));
}

void TestRingtally::rejectedEntryChangesNothing_data()
{
    QTest::addColumn<QString>("text");

    // Blanks are accepted in front of the number but not behind it.
    QTest::newRow("trailing blank") << u"7 "_s;
    QTest::newRow("word") << u"abc"_s;
    QTest::newRow("empty") << u""_s;
    // One more than the largest 32-bit integer; the smallest one, by contrast, is accepted and
    // gives 0.
    QTest::newRow("out of range") << u"2147483648"_s;
    QTest::newRow("minus alone") << u"-"_s;
}

void TestRingtally::rejectedEntryChangesNothing()
{
    QFETCH(QString, text);
    TErrorLog errors;
    TWindow window;
    window.Count(5);
    window.Set(text);

    // Comparing whole lists also proves that exactly one error was reported.
    QCOMPARE(errors.texts, QStringList{QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text)});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QCOMPARE(window.Count(), QStringLiteral("5"));
    QCOMPARE(window.Entry(), text);
    window.Count(1);
    QCOMPARE(window.Count(), QStringLiteral("6"));
}

void TestRingtally::longPasteCutByTheEdit()
{
    TErrorLog errors;
    TWindow window;
    // 40,000 digits, more than the 32,767 characters a QLineEdit holds by default.
    const QString digits = u"1234567890"_s.repeated(4000);
    auto *edit = Find<QLineEdit>(window.form, "ESetzen");
    // The insertion replaces the selection; otherwise the initial "0" would stay in the text.
    edit->selectAll();
    edit->insert(digits); // as a paste does

    const QString held = digits.left(32767);
    QCOMPARE(window.Entry(), held);
    Click(window.form, "BSetzen");
    // The message quotes only the first and last 30 characters. The held text ends in 7, as 32,767
    // is 3,276 tens and seven, so the end quoted is that of the cut text.
    QCOMPARE(errors.texts, QStringList{u"'"_s + held.left(30) + u"…"_s + held.right(30) +
                                       u"' ist kein gültiger Integerwert."_s});
    QCOMPARE(window.Count(), u"0"_s);
}

void TestRingtally::keysPressFocusedButton()
{
    TWindow window;
    auto *zaehlen = Find<QPushButton>(window.form, "BZaehlen");
    zaehlen->setFocus();
    QTest::keyClick(zaehlen, Qt::Key_Return);
    QTest::keyClick(zaehlen, Qt::Key_Enter);
    QTest::keyClick(zaehlen, Qt::Key_Space);
    // Three keys, three counts: each key must press the button exactly once.
    QCOMPARE(window.Count(), u"3"_s);
}

QTEST_MAIN(TestRingtally)
#include "tst_ringtally.moc"
