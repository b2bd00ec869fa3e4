// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>

// Answers the next modal dialog as the user would, from inside its modal loop: once the dialog is shown, a
// zero-delay single-shot timer hands it to the answer, which fires in the dialog's own loop. The answer must
// end the dialog; one that leaves it open fails the test and the dialog is closed, so nothing hangs.
class TDialogAnswer : public QObject
{
public:
    using TAnswer = std::function<void(QDialog &dialog)>;

    explicit TDialogAnswer(TAnswer answer) : FAnswer(std::move(answer)) { qApp->installEventFilter(this); }
    ~TDialogAnswer() override { qApp->removeEventFilter(this); }

    // Whether a dialog was shown and answered in the life of this object.
    bool answered = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && !FArmed) {
            FArmed = true;
            QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog)] { Answer(shown); });
        }
        return false;
    }

private:
    void Answer(QDialog *dialog)
    {
        if (!dialog)
            return;
        // The user acts once the window is up and has the keyboard.
        if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            FAnswer(*dialog);
            answered = true;
        }
        if (dialog->isVisible()) {
            dialog->reject();
            QTest::qFail(answered ? "the answer left the dialog open" : "the dialog did not become active",
                         __FILE__, __LINE__);
        }
    }

    TAnswer FAnswer;
    bool FArmed = false;
};

// Steps of an answer, named for the dialog. Typing replaces an edit's text key by key, so the edit's limits
// apply.
inline void TypeInto(const QDialog &dialog, const char *edit, const QString &text,
                     TWhere where = TWhere::current())
{
    Type(dialog, edit, text, where);
}

inline void Press(const QDialog &dialog, const char *button, TWhere where = TWhere::current())
{
    Click(dialog, button, where);
}

// A key pressed where the keyboard focus is, as the user presses Enter or Esc.
inline void PressKey(QDialog &dialog, Qt::Key key)
{
    QWidget *focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key);
}

// The window's close box (or the system menu, or Alt+F4): a close request to the window.
inline void CloseByBox(QDialog &dialog)
{
    dialog.close();
}

// The usual answer to the time-entry dialog: an hour and a minute typed, then one way of ending it.
enum class TDialogEnd : std::uint8_t { Ok, Abbruch, CloseBox };

inline TDialogAnswer::TAnswer EnterTime(const QString &hour, const QString &minute,
                                        TDialogEnd end = TDialogEnd::Ok)
{
    return [hour, minute, end](QDialog &dialog) {
        TypeInto(dialog, "EHour", hour);
        TypeInto(dialog, "EMin", minute);
        switch (end) {
        case TDialogEnd::Ok:
            Press(dialog, "BOk");
            break;
        case TDialogEnd::Abbruch:
            Press(dialog, "BAbbruch");
            break;
        case TDialogEnd::CloseBox:
            CloseByBox(dialog);
            break;
        }
    };
}
