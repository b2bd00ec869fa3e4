// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "DialogAnswer.h"
#include "Seams.h"
#include "timedialog/UDialog.h"
#include "vcl/Application.h"
#include "vcl/core/Errors.h"
#include "vcl/core/Timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// Lets the enum be the type of a test data column, for addColumn and QFETCH in endings. It has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TDialogEnd)

namespace {
// A main window that runs the dialog as its set handlers do and records the time it returned, read back as
// the signed numbers typed.
struct TOwner
{
    explicit TOwner(TWhere where = TWhere::current())
    {
        window.resize(300, 200);
        Show(window, where);
    }

    // Blocks until the dialog has ended, as the answer runs inside the dialog's modal loop. An
    // exception from RunTimeDialog passes through to the test: the check below is then skipped,
    // and the answer's event filter is still removed as the stack unwinds.
    void Run(TDialogAnswer::TAnswer answer, const QString &caption = u"Uhrzeit stellen"_s,
             TWhere where = TWhere::current())
    {
        // Must exist before the dialog is shown, because it waits for the show event; made later,
        // it would leave the modal loop with nobody to end it.
        TDialogAnswer answering(std::move(answer));
        if (const std::optional<TEnteredTime> entered = RunTimeDialog(&window, FDialog, caption))
            applied.emplace(static_cast<std::int32_t>(entered->hour),
                            static_cast<std::int32_t>(entered->minute));
        Check(answering.answered, "the dialog was answered", where);
    }

    QWidget window;
    // Handed to RunTimeDialog, which points it at the dialog while that is open; the tests expect
    // it to be null again afterwards, however the dialog ended.
    TDialog *FDialog = nullptr;
    // Empty until a run returns a time. Run does not reset it, so with an owner used twice a time
    // from the first run would still be here after a second that gave none.
    std::optional<std::pair<int, int>> applied;
};
} // namespace

class TestUDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void opensFreshEachTime();
    void endings_data();
    void endings();
    void enterAndEscKeepItOpen();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void rejectedTextAppliesNothing_data();
    void rejectedTextAppliesNothing();
    void timersFireWhileOpen();
};

void TestUDialog::opensFreshEachTime()
{
    TOwner owner;
    // Both passes share one owner, so anything the first dialog left behind would show in the
    // second.
    for (const QString &caption : {u"Uhrzeit stellen"_s, u"Weckzeit stellen"_s}) {
        owner.Run(
            [&](QDialog &dialog) {
                // A failing check in here returns from the answer only. The dialog is then still
                // open, and TDialogAnswer closes it and reports that too.
                QCOMPARE(owner.FDialog, &dialog);
                QCOMPARE(dialog.parentWidget(), &owner.window);
                QCOMPARE(dialog.windowTitle(), caption);
                auto *hour = dialog.findChild<QLineEdit *>("EHour");
                auto *minute = dialog.findChild<QLineEdit *>("EMin");
                QCOMPARE(hour->text(), u"00"_s);
                QCOMPARE(minute->text(), u"00"_s);
                // Typing over the selection replaces "00"; Tab walks the designed order.
                QCOMPARE(dialog.focusWidget(), hour);
                QCOMPARE(hour->selectedText(), u"00"_s);
                // Focus starts in EHour, so four Tabs visit the other three controls and come back
                // to it. Coming back by Tab selects its text again, which is why the typing below
                // replaces "00" instead of meeting a full field.
                for (const char *next : {"EMin", "BOk", "BAbbruch", "EHour"}) {
                    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
                    QCOMPARE(dialog.focusWidget()->objectName(), QString::fromLatin1(next));
                    if (dialog.focusWidget() == minute)
                        QCOMPARE(minute->selectedText(), u"00"_s);
                }
                QTest::keyClicks(hour, u"123"_s); // a third character does not go in
                QCOMPARE(hour->text(), u"12"_s);
                TypeInto(dialog, "EHour", u"23"_s); // changed only in this use: the next opens with "00"
                Press(dialog, "BAbbruch");
            },
            caption);
        // The dialog must be destroyed and not just hidden: the pointer is null and the window has
        // no TDialog child left.
        QCOMPARE(owner.FDialog, nullptr);
        QVERIFY(owner.window.findChildren<TDialog *>().isEmpty());
        QVERIFY(!owner.applied);
    }
}

void TestUDialog::endings_data()
{
    // Where applied is false, the two expected numbers are not compared, so their zeros are only
    // fillers.
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<TDialogEnd>("end");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("appliedHour");
    QTest::addColumn<int>("appliedMinute");

    QTest::newRow("Ok") << u"12"_s << u"30"_s << TDialogEnd::Ok << true << 12 << 30;
    QTest::newRow("close box applies like Ok")
        << u"12"_s << u"30"_s << TDialogEnd::CloseBox << true << 12 << 30;
    QTest::newRow("Abbruch applies nothing") << u"12"_s << u"30"_s << TDialogEnd::Abbruch << false << 0 << 0;
    QTest::newRow("7 and 07 give 7") << u"7"_s << u"07"_s << TDialogEnd::Ok << true << 7 << 7;
    // A blank is accepted before the digit only; rejectedTextAppliesNothing has the row with the
    // blank after it.
    QTest::newRow("blank before a digit") << u" 7"_s << u" 5"_s << TDialogEnd::Ok << true << 7 << 5;
    // Both numbers come back as typed, the negative one too: the dialog checks only that the text
    // is a number, and any range is left to its caller.
    QTest::newRow("no range check") << u"99"_s << u"-5"_s << TDialogEnd::Ok << true << 99 << -5;
    // The edits take the first two keystrokes and drop the rest, so "4567" gives 45.
    QTest::newRow("at most 2 characters") << u"123"_s << u"4567"_s << TDialogEnd::Ok << true << 12 << 45;
}

void TestUDialog::endings()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(TDialogEnd, end);
    QFETCH(bool, applied);
    QFETCH(int, appliedHour);
    QFETCH(int, appliedMinute);

    TOwner owner;
    owner.Run(EnterTime(hour, minute, end));
    // Compares the optionals whole, so a row that applies nothing fails on any time at all, 0:00
    // included.
    QCOMPARE(owner.applied,
             applied ? std::optional(std::make_pair(appliedHour, appliedMinute)) : std::nullopt);
    QCOMPARE(owner.FDialog, nullptr);
    QVERIFY(owner.window.findChildren<TDialog *>().isEmpty());
}

void TestUDialog::enterAndEscKeepItOpen()
{
    TOwner owner;
    owner.Run([](QDialog &dialog) {
        for (const char *edit : {"EHour", "EMin"}) {
            auto *line = dialog.findChild<QLineEdit *>(edit);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                // Sent straight to the named edit, wherever the focus is.
                QTest::keyClick(line, key);
                QVERIFY(dialog.isVisible());
            }
        }
        // Once more by way of the focused control, as a user's key would arrive.
        PressKey(dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        Press(dialog, "BOk");
    });
    QCOMPARE(owner.applied, std::make_pair(0, 0)); // "Ok" untouched: 00 and 00
}

void TestUDialog::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    // The key travels as an int and is turned back into Qt::Key for PressKey.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("applied");

    QTest::newRow("Return on Ok") << u"BOk"_s << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Ok") << u"BOk"_s << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on Abbruch") << u"BAbbruch"_s << int(Qt::Key_Return) << false;
}

void TestUDialog::enterPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, applied);

    TOwner owner;
    owner.Run([&](QDialog &dialog) {
        // Only the hour is typed, so an applied time is 7:00, with the minute from the untouched
        // "00".
        TypeInto(dialog, "EHour", u"7"_s);
        // PressKey sends to the control that has the focus, so the button must get it first.
        dialog.findChild<QPushButton *>(button)->setFocus();
        PressKey(dialog, Qt::Key(key));
    });
    QCOMPARE(owner.applied, applied ? std::optional(std::make_pair(7, 0)) : std::nullopt);
}

void TestUDialog::rejectedTextAppliesNothing_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters in the hour") << u"ab"_s << u"30"_s << u"'ab' ist kein gültiger Integerwert"_s;
    // Both texts are bad, and the message names the hour's: it is converted before the minute.
    QTest::newRow("hour fails first") << u"h1"_s << u"m2"_s << u"'h1' ist kein gültiger Integerwert"_s;
    QTest::newRow("empty hour") << u""_s << u"30"_s << u"'' ist kein gültiger Integerwert"_s;
    QTest::newRow("sign alone") << u"-"_s << u"30"_s << u"'-' ist kein gültiger Integerwert"_s;
    QTest::newRow("blank after the digit") << u"7 "_s << u"30"_s << u"'7 ' ist kein gültiger Integerwert"_s;
    // The hour is good here, yet it must not be applied on its own.
    QTest::newRow("letters in the minute") << u"12"_s << u"mm"_s << u"'mm' ist kein gültiger Integerwert"_s;
}

void TestUDialog::rejectedTextAppliesNothing()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, message);

    TOwner owner;
    // Stays empty if nothing is thrown, so the comparison with the message then fails as well.
    std::optional<QString> raised;
    try {
        // Ends with Ok. The conversion error is expected to leave RunTimeDialog as an exception,
        // after the dialog has closed.
        owner.Run(EnterTime(hour, minute));
    } catch (const vcl::EConvertError &error) {
        raised = error.Message();
    }
    QCOMPARE(raised, message);
    QVERIFY(!owner.applied);
    // The clearing up has to happen on the way out of the exception too, or the next opening would
    // find an old dialog.
    QCOMPARE(owner.FDialog, nullptr);
    QVERIFY(owner.window.findChildren<TDialog *>().isEmpty());
}

void TestUDialog::timersFireWhileOpen()
{
    // No TManualTimers in this test: the ticks have to come from the event loop that runs while
    // the dialog is open.
    TOwner owner;
    vcl::TTimer timer;
    timer.setInterval(5);
    int ticks = 0;
    timer.setOnTimer([&ticks](vcl::TTimer *) { ++ticks; });
    owner.Run([&ticks](const QDialog &dialog) {
        // Three ticks of 5 ms need about 15 ms; the 30 seconds are only the limit for a slow
        // machine. If they run out, the check returns before Ok is pressed, and TDialogAnswer
        // closes the dialog.
        QVERIFY(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 30000));
        Press(dialog, "BOk");
    });
}

QTEST_MAIN(TestUDialog)
#include "tst_udialog.moc"
