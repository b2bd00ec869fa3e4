// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "SourceLocation.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QTest>
#include <QWidget>

#include <numeric>
#include <type_traits>

// Driving a window's controls by name, as a user would. A name that the window lacks fails the test function
// with that name, at the line of the test that used it.

// The control of that name and kind. Where there is none, the test fails, and the caller gets a stand-in of
// that kind (null for an abstract kind), so that it runs on to its next check instead of ending the binary.
template <typename Control>
Control *Find(const QWidget &window, const char *name, TWhere where = TWhere::current())
{
    if (auto *control = window.findChild<Control *>(QString::fromLatin1(name)))
        return control;
    const QString failure =
        QStringLiteral("%1 has no %2 named \"%3\"")
            .arg(QString::fromLatin1(window.metaObject()->className()),
                 QString::fromLatin1(Control::staticMetaObject.className()), QString::fromLatin1(name));
    QTest::qFail(qPrintable(failure), where.file_name(), static_cast<int>(where.line()));
    if constexpr (std::is_abstract_v<Control>) {
        return nullptr;
    } else {
        // Never freed: it must not outlive the application object in a static's destructor.
        static Control *const standIn = new Control;
        return standIn;
    }
}

// Left-clicks the button of that name.
inline void Click(const QWidget &window, const char *name, TWhere where = TWhere::current())
{
    if (QAbstractButton *button = Find<QAbstractButton>(window, name, where))
        QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the text of the edit of that name by typing, keystroke by keystroke.
inline void Type(const QWidget &window, const char *name, const QString &text,
                 TWhere where = TWhere::current())
{
    QLineEdit *edit = Find<QLineEdit>(window, name, where);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Shows a window and waits until it is on the (offscreen) screen.
inline bool ShowAndWait(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// A check in a helper or a fixture: where it does not hold, the test fails at the line of the test that used
// the helper, and runs on to its next check, as with Find (a QVERIFY here would end only the helper).
inline bool Check(bool condition, const char *what, TWhere where)
{
    return QTest::qVerify(condition, what, "", where.file_name(), static_cast<int>(where.line()));
}

// ShowAndWait for a fixture's constructor, which cannot end the test: a window that does not come up fails
// the test at the line that made the fixture.
inline void Show(QWidget &window, TWhere where)
{
    Check(ShowAndWait(window), "the window came up on the screen", where);
}

// Counts the paint events of the widgets it watches, and keeps the part of each widget that its last one
// asked to paint.
class TPaintCounter : public QObject
{
public:
    void Watch(QWidget *widget) { widget->installEventFilter(this); }
    int Count(const QWidget *widget) const { return FPaints.value(widget); }
    QRegion LastRegion(const QWidget *widget) const { return FLastRegions.value(widget); }
    int Total() const { return std::accumulate(FPaints.cbegin(), FPaints.cend(), 0); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++FPaints[watched];
            FLastRegions[watched] = static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }

private:
    QHash<const QObject *, int> FPaints;
    QHash<const QObject *, QRegion> FLastRegions;
};
