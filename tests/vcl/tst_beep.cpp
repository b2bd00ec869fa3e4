// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Beep.h"
#include "vcl/ThemeBell.h"

#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <unistd.h>

// The beep where the platform has no bell of its own (offscreen here, as Qt 6.4's Wayland platform): the
// sound theme's bell through the sound server, and without one a single German line, however often it beeps.
class TestBeep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutSoundServer();
};

void TestBeep::withoutSoundServer()
{
    // Where libcanberra's PulseAudio driver looks, nobody answers.
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    QTemporaryFile errors;
    QVERIFY(errors.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    if (saved < 0)
        QFAIL("standard error cannot be kept aside");
    QCOMPARE(dup2(errors.handle(), STDERR_FILENO), STDERR_FILENO);
    // Read through a description of its own: the one standard error shares has its offset at the end.
    QFile reader(errors.fileName());
    QVERIFY(reader.open(QIODevice::ReadOnly));
    const QWidget window;
    for (int second = 0; second < 4; ++second) {
        vcl::Beep(window);
        vcl::WaitForThemeBell();
    }
    dup2(saved, STDERR_FILENO);
    close(saved);
    QCOMPARE(reader.readAll(), QByteArray("tst_beep: kein Signalton (kein Tonserver erreichbar).\n"));
}

QTEST_MAIN(TestBeep)
#include "tst_beep.moc"
