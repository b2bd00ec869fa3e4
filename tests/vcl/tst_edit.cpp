// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Windows.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>

#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Whether a timer runs on the edit or an object it holds, as the one that blinks its caret does.
bool TimerRunsIn(QObject &edit)
{
    // The search covers children at every depth but not the edit itself, which is therefore added.
    QObjectList objects = edit.findChildren<QObject *>();
    objects.append(&edit);
    return std::any_of(objects.cbegin(), objects.cend(), [](QObject *object) {
        // The dispatcher knows the timers of its own thread, so this works only with an
        // application object, in the thread the edit lives in.
        return !QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty();
    });
}
} // namespace

class TestEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longPasteIsCut();
    void limitCountsWholeCharacters_data();
    void limitCountsWholeCharacters();
    void contextMenuInGerman();
    void caretHoldsStillInALongText_data();
    void caretHoldsStillInALongText();
};

// A full edit holds 32767 characters: the 1 and the 2 already there leave room for 32765 of the
// 100000 sevens. What does not fit is cut from the paste, and the text behind the caret stays.
void TestEdit::longPasteIsCut()
{
    vcl::TEdit edit;
    edit.setText(u"12"_s);
    edit.setCursorPosition(1);
    edit.insert(u"7"_s.repeated(100000));
    QCOMPARE(edit.text(), u"1"_s + u"7"_s.repeated(32765) + u"2"_s);
}

void TestEdit::limitCountsWholeCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");

    const QString face = u"\U0001F600"_s;
    QTest::newRow("a third digit stays out") << u"12"_s << 2 << u"3"_s << u"12"_s;
    // The new digit is dropped; it does not push the 2 out at the end.
    QTest::newRow("typed in the middle of a full edit") << u"12"_s << 1 << u"3"_s << u"12"_s;
    QTest::newRow("paste keeps what fits") << u""_s << 0 << u"12345"_s << u"12"_s;
    // One place is free, so only the 3 goes in, at the caret: 3 and 1 give 31.
    QTest::newRow("paste before the text keeps what fits") << u"1"_s << 0 << u"345"_s << u"31"_s;
    QTest::newRow("an emoji is one character") << u"7"_s << 1 << face << u"7"_s + face;
    // The face takes two UTF-16 units, so two faces are four units but two characters. A limit
    // counted in units would let in just one.
    QTest::newRow("never half an emoji") << u""_s << 0 << face.repeated(3) << face.repeated(2);
    // The e and the combining accent U+0301 count as one, which leaves room for the x.
    QTest::newRow("a letter with its accent is one") << u""_s << 0 << u"e\u0301x"_s << u"e\u0301x"_s;
}

void TestEdit::limitCountsWholeCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, inserted);
    QFETCH(QString, after);

    vcl::TEdit edit;
    // The limit is set before the text, so it already holds for both the text set here and the
    // insertion.
    edit.setCharacterLimit(2);
    edit.setText(before);
    edit.setCursorPosition(caret);
    edit.insert(inserted);
    QCOMPARE(edit.text(), after);

    edit.setText(u"1234"_s); // set all at once, it keeps its beginning
    QCOMPARE(edit.text(), u"12"_s);
}

void TestEdit::contextMenuInGerman()
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s))
        QSKIP("Qt's German catalogue is not installed (qt6-translations-l10n)");
    // The platform is set up before the edit makes its menu, so that the menu's texts are looked
    // up in German.
    vcl::SetUpPlatform();
    vcl::TEdit edit;
    // The menu belongs to the caller, so it has to be deleted here.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    // What is compared is the bare word: the mnemonic's ampersand goes, and so does the shortcut
    // behind the tab.
    for (const QAction *action : actions)
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    QCOMPARE(texts, (QStringList{u"Rückgängig"_s, u"Wiederherstellen"_s, u"Ausschneiden"_s, u"Kopieren"_s,
                                 u"Einfügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));
}

// The limit lies between 1000 and 1001 characters: up to 1000 the caret blinks, beyond that it is
// held still.
void TestEdit::caretHoldsStillInALongText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("blinks");

    QTest::newRow("an entry") << 12 << true;
    QTest::newRow("1,000 characters") << 1000 << true;
    QTest::newRow("1,001 characters") << 1001 << false;
    QTest::newRow("a full edit") << 32767 << false;
}

void TestEdit::caretHoldsStillInALongText()
{
    QFETCH(int, length);
    QFETCH(bool, blinks);

    // Kept to show at the end that holding one caret still has not changed the flash time, which
    // the whole application shares.
    const int desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QWidget window;
    vcl::TEdit edit(&window);
    QPushButton other(u"Ok"_s, &window);
    other.move(0, 40);
    window.show();
    // Without an active window the edit would not get the focus, and so no caret.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit.setFocus();
    edit.insert(u"7"_s.repeated(length)); // as a paste does

    TPaintCounter paints;
    QTest::qWait(100); // the repaint of the pasted text itself
    paints.Watch(&edit);
    // A caret that blinks is a timer of the edit's, which a caret held still has stopped.
    QCOMPARE(TimerRunsIn(edit), blinks);
    // Two paints, as a blink both hides and shows the caret; one alone could have another cause.
    if (blinks)
        QVERIFY(QTest::qWaitFor([&] { return paints.Count(&edit) >= 2; }, 5000));
    // Inside the frame, which shows the focus too, only the caret tells the edit with the focus from the one
    // without: held still, it is shown.
    const QRect inside = edit.rect().adjusted(3, 3, -3, -3);
    const QImage focused = edit.grab(inside).toImage();
    other.setFocus();
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashTime);
    // Checked for the held caret only: a blinking one may be in its hidden phase when grabbed, and
    // then both pictures are alike.
    if (!blinks)
        QVERIFY(edit.grab(inside).toImage() != focused);
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
