/*
 * Checks the arithmetic of GgT() and the rules that drawTask() keeps when it makes up a task.
 * drawTask() takes its random numbers from a function passed in, which allows two kinds of test. A
 * seeded generator yields thousands of tasks whose numbers are factorized and held against the
 * rules, while short scripts of fixed draws pin the exact numbers and the order in which draws are
 * consumed.
 */
#include "task/taskgen.h"

#include <QRandomGenerator>
#include <QTest>
#include <map>

namespace {
// The prime factors of n as a map prime -> exponent; anything left over is stored under key 0.
std::map<int, int> factorize(int n)
{
    // n must not be 0, since 0 is divisible by every prime and the inner loop would not end. 99
    // gives {3: 2, 11: 1}; for 34 the 17 is left over and lands under key 0, which no prime can
    // occupy.
    std::map<int, int> factors;
    for (int p : PrimTabelle) {
        while (n % p == 0) {
            ++factors[p];
            n /= p;
        }
    }
    if (n != 1)
        factors[0] = n;
    return factors;
}

int count(const std::map<int, int> &factors, int prime)
{
    // A prime that is absent counts as 0; operator[] would insert it and is not available on a
    // const map.
    const auto it = factors.find(prime);
    return it == factors.end() ? 0 : it->second;
}

RandomSource seeded(quint32 seed)
{
    // The generator is shared, so copies of the returned function continue one sequence instead of
    // each replaying it. The fixed seed makes a failure repeatable.
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](int n) { return int(generator->bounded(n)); };
}
} // namespace

class TestTaskGen : public QObject
{
    Q_OBJECT

  private slots:
    void ggtFollowsEuclid_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("ggt");
        QTest::newRow("second zero") << 12 << 0 << 12;
        QTest::newRow("coprime") << 9 << 28 << 1;
        QTest::newRow("common factors") << 72 << 60 << 12;
        QTest::newRow("smaller first") << 60 << 72 << 12;
    }
    void ggtFollowsEuclid()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, ggt);
        QCOMPARE(GgT(a, b), ggt);
    }

    void manyTasksKeepEveryRule()
    {
        const RandomSource random = seeded(4711);
        int ggtTasks = 0;
        const int tasks = 20000;
        for (int t = 0; t < tasks; ++t) {
            const Task task = drawTask(random);
            const int a = task.Zahlen[0];
            const int b = task.Zahlen[1];
            QVERIFY2(a != b, "the two numbers differ");
            // This also means that neither number divides the other, because then the ggT or the
            // kgV would be one of the two.
            QVERIFY(task.Ergebnis != a && task.Ergebnis != b);
            const int ggt = GgT(a, b);
            QVERIFY2(ggt > 1, "the numbers share a prime");
            if (task.IstGgT) {
                ++ggtTasks;
                QCOMPARE(task.Ergebnis, ggt);
            } else {
                // Dividing first is exact and keeps the intermediate value small.
                QCOMPARE(task.Ergebnis, a / ggt * b);
                QVERIFY(task.Ergebnis < a * b);
            }
            for (int n : task.Zahlen) {
                QVERIFY(n >= 4 && n <= 999);
                const auto factors = factorize(n);
                QVERIFY2(!factors.count(0), "only primes 2 to 13");
                const int sevens = count(factors, 7);
                const int large = count(factors, 11) + count(factors, 13);
                if (task.IstGgT) {
                    // A ggT number has at least three factors, so the smallest possible is 2*2*2 =
                    // 8; a kgV number may have two, hence the 4 above.
                    QVERIFY(n >= 8);
                    QVERIFY2(large == 0 || (large == 1 && sevens == 0), qPrintable(QString::number(n)));
                    QVERIFY(sevens <= 2);
                } else {
                    QVERIFY2(sevens + large <= 1, qPrintable(QString::number(n)));
                }
            }
        }
        // Two of three kinds are ggT, so about 0.667 is expected. With 20000 tasks the standard
        // deviation is about 0.0033, which leaves the limits several deviations away.
        const double share = double(ggtTasks) / tasks;
        QVERIFY2(share > 0.64 && share < 0.69, qPrintable(QString::number(share)));
    }

    // Pins the exact order of the draws: kind, then per attempt the count and one index per factor.
    void scriptedDrawsGiveKnownTask()
    {
        QList<int> script = {
            0,          // random(3) = 0: a ggT task
            0, 1, 1, 4, // number 0: 3 factors: 3, 3, 11 -> 99, shared prime index 4 (11)
            0, 0, 0, 0, // number 1: 3 factors: shared 11 (draw 0 replaced), 2, 2 -> 44
        };
        QList<int> bounds;
        const RandomSource random = [&](int n) {
            bounds << n;
            return script.takeFirst();
        };
        const Task task = drawTask(random);
        QVERIFY(task.IstGgT);
        QCOMPARE(task.Zahlen[0], 99);
        QCOMPARE(task.Zahlen[1], 44);
        // The first factor of number 1 is still drawn with bound 6, although the shared 11 then
        // takes its place. Nine bounds for nine scripted values also show that the script was used
        // up.
        QCOMPARE(task.Ergebnis, 11);
        // After the 11 only 2, 3 or 5 may follow: the bound drops to 3.
        QCOMPARE(bounds, (QList<int>{3, 5, 6, 6, 6, 5, 6, 3, 3}));
    }

    void tooLargeAttemptIsDrawnAgain()
    {
        QList<int> script = {
            2,             // a kgV task
            2, 5, 2, 2, 2, // number 0, first attempt: 4 factors 13 * 5 * 5 * 5 = 1625: too large
            0, 5, 2,       // second attempt: 2 factors 13 * 5 = 65, shared index 5
            0, 0, 0,       // number 1: 2 factors, the shared 13 (draw replaced) * 2 = 26
        };
        // The kind is drawn once: after the rejected 1625 the script goes on with a new factor
        // count, not with another kind.
        const RandomSource random = [&](int) { return script.takeFirst(); };
        const Task task = drawTask(random);
        QVERIFY(!task.IstGgT);
        QCOMPARE(task.Zahlen[0], 65);
        QCOMPARE(task.Zahlen[1], 26);
        QCOMPARE(task.Ergebnis, 130);
        // Values left over would mean that fewer draws were made than the script foresees.
        QVERIFY(script.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTaskGen)
#include "tst_taskgen.moc"
