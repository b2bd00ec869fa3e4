// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Random.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Checks vcl::Random against known draws, through a generator state that all the tests share. The
// first test sets no seed, so it has to stay the first slot: Qt Test runs slots in declaration
// order, and any earlier draw or seed would shift its values. The later tests seed before drawing
// and so depend on no order.
class TestRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsFromStateZero();
    void restartRepeatsTheSequence();
    void staysBelowTheRange_data();
    void staysBelowTheRange();
};

void TestRandom::startsFromStateZero()
{
    // The first draws of a run, with the states 1, 134775814, ... they come from.
    QCOMPARE(vcl::Random(281), 0);
    QCOMPARE(vcl::Random(169), 5);
    QCOMPARE(vcl::Random(1000000), 861048); // state 3698175007
}

void TestRandom::restartRepeatsTheSequence()
{
    vcl::SetRandSeed(0);
    QList<std::int32_t> first;
    for (int i = 0; i < 8; ++i)
        first << vcl::Random(281) << vcl::Random(169);
    vcl::SetRandSeed(0);
    QList<std::int32_t> again;
    for (int i = 0; i < 8; ++i)
        again << vcl::Random(281) << vcl::Random(169);
    QCOMPARE(again, first);
    // Pins the values too, since two equal but wrong runs would pass the comparison above. State
    // 3698175007 is about 0.861 of 2^32, and 0.861 * 281 gives the third value, 241.
    QCOMPARE(first.mid(0, 8), (QList<std::int32_t>{0, 5, 241, 34, 76, 113, 89, 27}));
}

void TestRandom::staysBelowTheRange_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<std::int32_t>("range");
    QTest::addColumn<std::int32_t>("drawn");

    // The seed is the state before the draw: 649090867 advances to state 0, 1298181734 to 2^32 - 1.
    QTest::newRow("state 0 gives 0") << 649090867u << 1000 << 0;
    QTest::newRow("top state gives range - 1") << 1298181734u << 1000 << 999;
    QTest::newRow("range 1 always 0") << 1298181734u << 1 << 0;
    // The product of state and range is here close to 2^63, so arithmetic in 32 bits would miss
    // the expected 2147483646.
    QTest::newRow("largest range") << 1298181734u << std::numeric_limits<std::int32_t>::max()
                                   << std::numeric_limits<std::int32_t>::max() - 1;
}

void TestRandom::staysBelowTheRange()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(std::int32_t, range);
    QFETCH(std::int32_t, drawn);
    vcl::SetRandSeed(seed);
    QCOMPARE(vcl::Random(range), drawn);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
