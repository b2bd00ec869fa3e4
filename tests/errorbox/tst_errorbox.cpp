// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Hostile typed texts through the real error box: shown literally as plain text, nothing they name is loaded,
// the sentence stays left to right, and the box fits on the screen.
#include "Utf16Hex.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
QString Rejected(const QString &shown)
{
    return u"'"_s + shown + u"' ist kein gültiger Integerwert."_s;
}
} // namespace

class TestErrorBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsTypedTextLiterally_data();
    void showsTypedTextLiterally();
    void wideTextShortenedToFit();
    void hugePasteCutByTheEdit();

private:
    struct TBox
    {
        bool shown = false;
        bool plain = false;
        bool fits = false;
        bool focusable = true;
        QString text;
    };
    static void Show(const QString &typed, TBox &box, int pastedTimes = 0);

    QTemporaryDir FDir;
    QString FPipe;
};

void TestErrorBox::initTestCase()
{
    QVERIFY(FDir.isValid());
    // A named pipe nobody writes to: whoever opens it to read waits for ever.
    FPipe = FDir.filePath(u"pipe"_s);
    QCOMPARE(mkfifo(QFile::encodeName(FPipe).constData(), 0600), 0);
}

void TestErrorBox::showsTypedTextLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    const QString digits = u"1234567890"_s.repeated(1000);
    const QString words = u"1234567 "_s.repeated(1250);
    const QString pipeImage = uR"(<img src=")"_s + FPipe + uR"(">)"_s;

    QTest::newRow("ordinary text") << u"abc"_s << Rejected(u"abc"_s);
    QTest::newRow("markup") << u"<b>fett</b>"_s << Rejected(u"<b>fett</b>"_s);
    QTest::newRow("entity") << u"&lt;7"_s << Rejected(u"&lt;7"_s);
    QTest::newRow("image from /dev/zero")
        << uR"(<img src="/dev/zero">)"_s << Rejected(uR"(<img src="/dev/zero">)"_s);
    QTest::newRow("image from a named pipe") << pipeImage << Rejected(pipeImage);
    QTest::newRow("right-to-left text isolated") << u"שלום 12"_s << Rejected(u"\u2068שלום 12\u2069"_s);
    QTest::newRow("right-to-left override shown") << u"\u202e12"_s << Rejected(u"<U+202E>12"_s);
    QTest::newRow("controls and separators shown")
        << u"1\t2\n3\x1b\u20284"_s << Rejected(u"1<U+0009>2<U+000A>3<U+001B><U+2028>4"_s);
    QTest::newRow("lone surrogate shown") << QString(QChar(0xd83d)) + u"7"_s << Rejected(u"<U+D83D>7"_s);
    QTest::newRow("emoji kept whole") << u"7\U0001F600"_s << Rejected(u"7\U0001F600"_s);
    QTest::newRow("61 characters shown whole") << digits.left(61) << Rejected(digits.left(61));
    QTest::newRow("10,000 digits shortened in the middle")
        << digits << Rejected(digits.left(30) + u"…"_s + digits.right(30));
    QTest::newRow("10,000 characters with blanks shortened in the middle")
        << words << Rejected(words.left(30) + u"…"_s + words.right(30));
}

// Fills `box` with what the report shows for a rejected text, from a probe process given up after 30 s; with
// pastedTimes, for what an edit holds after a paste of the text repeated that often.
void TestErrorBox::Show(const QString &typed, TBox &box, int pastedTimes)
{
    QStringList arguments{QString::fromLatin1(ToHex(typed))};
    if (pastedTimes > 0)
        arguments << QString::number(pastedTimes);
    QProcess probe;
    probe.start(QStringLiteral(ERRORBOX_PROBE), arguments);
    QVERIFY(probe.waitForStarted());
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("no box was shown within 30 s: the report is loading what the text names");
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QFAIL(qPrintable(u"the probe failed: "_s + QString::fromLocal8Bit(probe.readAllStandardError())));

    QMap<QByteArray, QByteArray> described;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            described.insert(line.left(equals), line.mid(equals + 1));
    }
    box.plain = described.value("format") == QByteArray::number(Qt::PlainText);
    box.fits = described.value("fits") == "1";
    box.focusable = described.value("focusable") != "0";
    box.text = FromHex(described.value("text"));
    box.shown = true;
}

void TestErrorBox::showsTypedTextLiterally()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TBox box;
    Show(typed, box);
    if (!box.shown)
        return; // Show has said why
    QVERIFY(box.plain);
    QCOMPARE(box.text, shown);
    QVERIFY(box.fits);
    QVERIFY2(!box.focusable, "a sentence that takes the focus is passed over by a screen reader");
}

void TestErrorBox::wideTextShortenedToFit()
{
    // 200 wide characters: fewer are kept than of digits, and never half of one.
    const QString face = u"\U0001F600"_s;
    TBox box;
    Show(face.repeated(200), box);
    if (!box.shown)
        return; // Show has said why
    QVERIFY(box.fits);
    const QString start = u"'"_s, end = u"' ist kein gültiger Integerwert."_s;
    QVERIFY(box.text.startsWith(start) && box.text.endsWith(end));
    const QStringList halves =
        box.text.sliced(start.size(), box.text.size() - start.size() - end.size()).split(u'…');
    QCOMPARE(halves.size(), 2);
    QCOMPARE(halves[0], halves[1]);
    QCOMPARE(halves[0], face.repeated(halves[0].size() / face.size()));
    QVERIFY(!halves[0].isEmpty() && halves[0].size() < 30 * face.size());
}

void TestErrorBox::hugePasteCutByTheEdit()
{
    // Ten million digits: the edit keeps its first 32,767, and the box quotes those.
    const QString digits = u"1234567890"_s;
    const QString held = digits.repeated(1000000).left(32767);
    TBox box;
    Show(digits, box, 1000000);
    if (!box.shown)
        return; // Show has said why
    QVERIFY(box.plain);
    QCOMPARE(box.text, Rejected(held.left(30) + u"…"_s + held.right(30)));
    QVERIFY(box.fits);
}

QTEST_GUILESS_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
