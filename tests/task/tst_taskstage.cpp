// The run's stage between tasks, without any window: every step in every stage, done or refused.
#include "task/taskstage.h"

#include <QStringList>
#include <QTest>

namespace {
// The text holds both stage and task number, so comparing two descriptions notices a change in
// either.
QString describe(const TaskStage &s)
{
    switch (s.stage()) {
    case TaskStage::Stage::NoTask:
        return QStringLiteral("no task");
    case TaskStage::Stage::Open:
        return QStringLiteral("task %1 open").arg(s.taskNumber());
    case TaskStage::Stage::Solved:
        return QStringLiteral("task %1 solved").arg(s.taskNumber());
    case TaskStage::Stage::RunFinished:
        return QStringLiteral("run finished after task %1").arg(s.taskNumber());
    }
    // Reached only by a value outside the enum, as each named stage returns above.
    return {};
}

// Plays "pose" and "solve" steps; each must be taken.
void play(TaskStage &s, const QString &steps)
{
    // Any word other than "pose" counts as "solve". QVERIFY leaves only this function, so after a
    // failed step the calling test runs on, though it is already marked as failed.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts))
        QVERIFY(step == u"pose" ? s.pose() : s.solve());
}
} // namespace

// The table pairs both steps with each of the four stages and adds the tenth task, where solving
// ends the run instead of leading to Solved.
class TestTaskStage : public QObject
{
    Q_OBJECT

  private slots:
    void eachStepActsOnlyInItsStage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("after");
        // Nine tasks posed and solved. The trailing blank lets another step be appended directly,
        // and play() skips the empty part when nothing follows.
        const QString nine = QStringLiteral("pose solve ").repeated(9);
        QTest::newRow("no task: pose") << ""
                                       << "pose"
                                       << "task 1 open";
        QTest::newRow("no task: solve refused") << ""
                                                << "solve"
                                                << "refused";
        QTest::newRow("open: solve") << "pose"
                                     << "solve"
                                     << "task 1 solved";
        QTest::newRow("open: pose refused") << "pose"
                                            << "pose"
                                            << "refused";
        QTest::newRow("solved: pose") << "pose solve"
                                      << "pose"
                                      << "task 2 open";
        QTest::newRow("solved: solve refused") << "pose solve"
                                               << "solve"
                                               << "refused";
        QTest::newRow("tenth open: solve") << nine + "pose"
                                           << "solve"
                                           << "run finished after task 10";
        QTest::newRow("finished: pose refused") << nine + "pose solve"
                                                << "pose"
                                                << "refused";
        QTest::newRow("finished: solve refused") << nine + "pose solve"
                                                 << "solve"
                                                 << "refused";
    }
    void eachStepActsOnlyInItsStage()
    {
        QFETCH(QString, before);
        QFETCH(QString, step);
        QFETCH(QString, after);
        TaskStage s;
        play(s, before);
        // Taken after the preparing steps and before the tested one, so that a refused step can be
        // shown to have changed nothing.
        const QString was = describe(s);
        const bool taken = step == u"pose" ? s.pose() : s.solve();
        // A refusal is reported by the return value alone, so it is turned into a word that fits
        // the same column as the descriptions.
        QCOMPARE(taken ? describe(s) : QStringLiteral("refused"), after);
        if (!taken)
            QCOMPARE(describe(s), was);
        // The queries must agree with the stage reached, whether or not the step was taken. After
        // the tenth solve both are false: the run accepts neither a new task nor an answer.
        QCOMPARE(s.canPose(), s.stage() == TaskStage::Stage::NoTask || s.stage() == TaskStage::Stage::Solved);
        QCOMPARE(s.takesAnswer(), s.stage() == TaskStage::Stage::Open);
    }
};

QTEST_APPLESS_MAIN(TestTaskStage)
#include "tst_taskstage.moc"
