// The whole run without any window: every step in every state, taken or refused, and a refused step
// changes nothing and tells the panels nothing.
#include "run/runmodel.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {
RandomSource seeded()
{
    return [generator = QRandomGenerator(29)](int n) mutable { return int(generator.bounded(n)); };
}

QString describe(const RunModel &run)
{
    const TaskStage &stage = run.taskStage();
    QString text;
    switch (stage.stage()) {
    case TaskStage::Stage::NoTask:
        text = QStringLiteral("no task");
        break;
    case TaskStage::Stage::Open:
        text = QStringLiteral("task %1 open").arg(stage.taskNumber());
        break;
    case TaskStage::Stage::Solved:
        text = QStringLiteral("task %1 solved").arg(stage.taskNumber());
        break;
    case TaskStage::Stage::RunFinished:
        text = QStringLiteral("run finished");
        break;
    }
    text += QStringLiteral(", %1 solved").arg(run.solvedCount());
    if (run.closingMustAsk())
        text += QStringLiteral(", closing asks");
    return text;
}

// One step by name; gives its outcome.
QString step(RunModel &run, const QString &name)
{
    if (name == u"pose")
        return run.poseTask() == RunModel::Step::Taken ? QStringLiteral("taken") : QStringLiteral("refused");
    const std::int32_t right = run.task().Ergebnis;
    switch (run.takeAnswer(name == u"right" ? right : right + 1)) {
    case RunModel::Answer::Refused:
        return QStringLiteral("refused");
    case RunModel::Answer::Wrong:
        return QStringLiteral("wrong");
    case RunModel::Answer::Right:
        return QStringLiteral("right");
    }
    return {};
}
} // namespace

class TestRunModel : public QObject
{
    Q_OBJECT

  private slots:
    void eachStepActsOnlyInItsState_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("after");
        const QString nine = QStringLiteral("pose right ").repeated(9);

        QTest::newRow("start: pose") << ""
                                     << "pose"
                                     << "taken"
                                     << "task 1 open, 0 solved, closing asks";
        QTest::newRow("start: answer refused") << ""
                                               << "right"
                                               << "refused"
                                               << "";
        QTest::newRow("open: pose refused") << "pose"
                                            << "pose"
                                            << "refused"
                                            << "";
        QTest::newRow("open: wrong answer") << "pose"
                                            << "wrong"
                                            << "wrong"
                                            << "";
        QTest::newRow("open: right answer") << "pose"
                                            << "right"
                                            << "right"
                                            << "task 1 solved, 1 solved, closing asks";
        QTest::newRow("solved: answer refused") << "pose right"
                                                << "right"
                                                << "refused"
                                                << "";
        QTest::newRow("solved: pose") << "pose right"
                                      << "pose"
                                      << "taken"
                                      << "task 2 open, 1 solved, closing asks";
        QTest::newRow("tenth open: right answer ends the run") << nine + "pose"
                                                               << "right"
                                                               << "right"
                                                               << "run finished, 10 solved";
        QTest::newRow("finished: pose refused") << nine + "pose right"
                                                << "pose"
                                                << "refused"
                                                << "";
        QTest::newRow("finished: answer refused") << nine + "pose right"
                                                  << "right"
                                                  << "refused"
                                                  << "";
    }
    // `after` is empty where the step changes nothing.
    void eachStepActsOnlyInItsState()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, outcome);
        QFETCH(QString, after);
        RunModel run(seeded());
        for (const QString &name : before.split(u' ', Qt::SkipEmptyParts))
            QVERIFY(step(run, name) != u"refused");
        const QString was = describe(run);
        const Task task = run.task();
        QSignalSpy posed(&run, &RunModel::taskPosed);
        QSignalSpy solved(&run, &RunModel::taskSolved);

        QCOMPARE(step(run, action), outcome);
        QCOMPARE(describe(run), after.isEmpty() ? was : after);
        QCOMPARE(posed.count(), int(action == u"pose" && outcome == u"taken"));
        QCOMPARE(solved.count(), int(outcome == u"right"));
        if (action != u"pose" || outcome != u"taken") {
            QCOMPARE(run.task().Zahlen, task.Zahlen);
            QCOMPARE(run.task().Ergebnis, task.Ergebnis);
        }
    }
};

QTEST_APPLESS_MAIN(TestRunModel)
#include "tst_runmodel.moc"
