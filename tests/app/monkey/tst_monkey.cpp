// A monkey test: thousands of random pupil actions on the real main window, with the program's
// invariants checked after every step. The run is seeded and replayable: set ZERLIX_MONKEY_SEED to the
// seed printed at the start (ZERLIX_MONKEY_STEPS and ZERLIX_MONKEY_SECONDS lengthen a soak run).
//
// The pupil's actions are in pupil.cpp (mischief) and road.cpp (the road of a task), the invariants in
// invariants.cpp, the runs in monkey.cpp and the report in journal.cpp.
#include "monkey.h"

#include <QApplication>
#include <QTest>

namespace {
constexpr quint32 kDefaultSeed = 4711;
constexpr int kDefaultSteps = 20000;
constexpr int kDefaultSeconds = 20;
} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

  private slots:
    void randomPupilActionsKeepEveryInvariant()
    {
        QApplication::setApplicationName(QStringLiteral("Zerlix"));
        const quint32 seed = qEnvironmentVariableIsSet("ZERLIX_MONKEY_SEED")
                                 ? qEnvironmentVariable("ZERLIX_MONKEY_SEED").toUInt()
                                 : kDefaultSeed;
        const int steps = qEnvironmentVariableIsSet("ZERLIX_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("ZERLIX_MONKEY_STEPS")
                              : kDefaultSteps;
        const int seconds = qEnvironmentVariableIsSet("ZERLIX_MONKEY_SECONDS")
                                ? qEnvironmentVariableIntValue("ZERLIX_MONKEY_SECONDS")
                                : kDefaultSeconds;
        qInfo("monkey seed %u (replay with ZERLIX_MONKEY_SEED=%u)", seed, seed);

        Monkey monkey(seed);
        const QString failure = monkey.run(steps, qint64(seconds) * 1000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The deep states were really reached, not just the first screen.
        QVERIFY2(monkey.reached.tablesOpened > 0, "no table was ever opened");
        QVERIFY2(monkey.reached.tilesDropped > 0, "no tile was ever dropped into a target row");
        QVERIFY2(monkey.reached.finishedRuns > 0, "no run solved all ten tasks");
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
