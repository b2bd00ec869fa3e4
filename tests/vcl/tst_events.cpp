// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Seams.h"
#include "vcl/Application.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"
#include "vcl/core/Timer.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {
// A window stand-in whose handlers fail part-way, as a rejected entry makes them.
class TReceiver : public QObject
{
public:
    // The trace of what the handlers reached, in order.
    QStringList steps;

    // StrToInt throws on abc, so "after" is recorded only if the error failed to end the handler.
    void Convert()
    {
        steps << "before";
        vcl::StrToInt(QStringLiteral("abc"));
        steps << "after";
    }
    void Fail() { throw std::runtime_error("out of order"); }
    // Not derived from std::exception: nothing can be read from it.
    void FailStrangely() { throw 42; }
    void Succeed() { steps << "done"; }
};
} // namespace

// Checks that an error thrown in a handler ends that handler, is reported once per event and
// leaves the program running. Handlers are tied to buttons through Bind, or set on a timer, and
// TErrorLog holds the texts and titles reported while it exists.
class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void conversionErrorEndsHandlerAndIsReported();
    void otherErrorsAreReportedToo();
    void unknownErrorIsReportedAndProgramGoesOn();
    void timerHandlerErrorIsReported();
    void handlerWithoutErrorReportsNothing();
};

void TestEvents::conversionErrorEndsHandlerAndIsReported()
{
    TErrorLog errors;
    TReceiver receiver;
    QPushButton button;
    // Bind takes the place of QObject::connect, since Qt does not support exceptions passing out
    // of a slot through its signal code.
    vcl::Bind(&button, &QPushButton::clicked, &receiver, &TReceiver::Convert);

    // click() calls the handler before it returns, so the results can be compared at once.
    button.click();

    QCOMPARE(receiver.steps, QStringList{"before"});
    // The report ends in a full stop that the exception's own message does not have.
    QCOMPARE(errors.texts, QStringList{"'abc' ist kein gültiger Integerwert."});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QCOMPARE(vcl::ApplicationTitle(), QStringLiteral("tst_events"));

    // The program goes on: the next event is handled as usual.
    button.click();
    // Two reports for two clicks: the first error has not cut the connection.
    QCOMPARE(errors.texts.size(), 2);
}

void TestEvents::otherErrorsAreReportedToo()
{
    TErrorLog errors;
    TReceiver receiver;
    QPushButton button;
    vcl::Bind(&button, &QPushButton::clicked, &receiver, &TReceiver::Fail);

    button.click();

    QCOMPARE(errors.texts, QStringList{"out of order."});
}

void TestEvents::unknownErrorIsReportedAndProgramGoesOn()
{
    TErrorLog errors;
    TReceiver receiver;
    QPushButton fail;
    QPushButton succeed;
    // Both buttons share one receiver, so the second click also shows that the object still works
    // after the failure.
    vcl::Bind(&fail, &QPushButton::clicked, &receiver, &TReceiver::FailStrangely);
    vcl::Bind(&succeed, &QPushButton::clicked, &receiver, &TReceiver::Succeed);

    fail.click();
    succeed.click();

    // A thrown int carries no message, so a fixed sentence stands in for it.
    QCOMPARE(errors.texts, QStringList{"Ein unbekannter Fehler ist aufgetreten."});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QCOMPARE(receiver.steps, QStringList{"done"});
}

void TestEvents::timerHandlerErrorIsReported()
{
    TErrorLog errors;
    TManualTimers manual;
    vcl::TTimer timer;
    // This handler is set on the timer directly, not through Bind, so the timer's own path has to
    // catch the error.
    timer.setOnTimer([](vcl::TTimer *) { vcl::StrToInt(QStringLiteral("zwölf")); });

    // The timer elapses by hand, without real waiting. Two rounds must give two reports: a failing
    // handler does not stop the timer.
    TManualTimers::Elapse(2);

    QCOMPARE(errors.texts, (QStringList{"'zwölf' ist kein gültiger Integerwert.",
                                        "'zwölf' ist kein gültiger Integerwert."}));
}

void TestEvents::handlerWithoutErrorReportsNothing()
{
    TErrorLog errors;
    TReceiver receiver;
    QPushButton button;
    vcl::Bind(&button, &QPushButton::clicked, &receiver, &TReceiver::Succeed);

    button.click();

    QCOMPARE(receiver.steps, QStringList{"done"});
    QVERIFY(errors.texts.isEmpty());
}

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
