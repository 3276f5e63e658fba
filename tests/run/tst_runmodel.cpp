// The whole run without any window: every step in every state, taken or refused; a refused step
// changes nothing and tells the panels nothing.
#include "run/runmodel.h"
#include "support/factorization.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {
// A random source with a fixed seed: every new one starts the same sequence, so all cases get the
// same tasks. It gives values from 0 to n - 1, and the lambda is mutable because the generator
// moves on with each draw.
RandomSource seeded()
{
    return [generator = QRandomGenerator(29)](int n) mutable { return int(generator.bounded(n)); };
}

// The task number is given only while a task is open or solved; before the first task and after
// the run there is none to name.
QString describeTask(const TaskStage &stage)
{
    switch (stage.stage()) {
    case TaskStage::Stage::NoTask:
        return QStringLiteral("no task");
    case TaskStage::Stage::Open:
        return QStringLiteral("task %1 open").arg(stage.taskNumber());
    case TaskStage::Stage::Solved:
        return QStringLiteral("task %1 solved").arg(stage.taskNumber());
    case TaskStage::Stage::RunFinished:
        return QStringLiteral("run finished");
    }
    return {};
}

QString describeTable(const TableStage &stage)
{
    switch (stage.stage()) {
    case TableStage::Stage::Empty:
        return QStringLiteral("table empty");
    case TableStage::Stage::Loading:
        // While loading, one of the two numbers is in the table; this names which one it is.
        return QStringLiteral("table has %1").arg(stage.isLoaded(0) ? 0 : 1);
    case TableStage::Stage::Revealing:
        // The step belongs in the text because a tick during the reveal changes nothing else that
        // shows here.
        return QStringLiteral("revealing %1").arg(stage.revealStep());
    case TableStage::Stage::Open:
        return QStringLiteral("table open");
    case TableStage::Stage::Closed:
        return QStringLiteral("table closed");
    }
    return {};
}

// Everything the run keeps, in one line.
QString describe(const RunModel &run)
{
    QStringList parts{describeTask(run.taskStage()), QStringLiteral("%1 solved").arg(run.solvedCount())};
    // Named only when set, so its absence is checked too: the expected text has no "closing asks"
    // once the run is finished.
    if (run.closingMustAsk())
        parts << QStringLiteral("closing asks");
    const WorkspaceStage &workspace = run.workspaceStage();
    if (workspace.isOpen()) {
        parts << QStringLiteral("workspace %1 row %2 %3")
                     .arg(workspace.number())
                     .arg(workspace.row())
                     .arg(workspace.rowAccepted() ? QStringLiteral("accepted") : QStringLiteral("entering"));
        // Without an accepted row this leaves "rows " with nothing behind it, which is why
        // expected texts contain "rows , ".
        parts << QStringLiteral("rows ") + run.workspaceRows().join(u' ');
    }
    // Factors are listed whether or not a workspace is open, since they stay after it closes,
    // until the next task is posed.
    for (int k = 0; k < 2; ++k) {
        if (!run.factors(k).isEmpty())
            parts << QStringLiteral("factors%1 %2").arg(k).arg(run.factors(k).size());
    }
    parts << describeTable(run.tableStage());
    if (run.tilesCanMove())
        parts << QStringLiteral("tiles move");
    const TableTiles &tiles = run.tiles();
    // Gives how far the tile has been carried from where it was picked up, not its position, so
    // the expected texts need no table coordinates.
    if (const std::optional<TableTiles::Held> &held = tiles.held()) {
        const QPoint by = held->at - held->pickedUpAt;
        parts << QStringLiteral("held %1.%2 by %3,%4").arg(held->k).arg(held->index).arg(by.x()).arg(by.y());
    }
    // Only tiles placed in a target row are listed, each as index and left edge: "0@150" is tile 0
    // at 150.
    for (int k = 0; k < 2; ++k) {
        QStringList row;
        for (const RowTile &tile : tiles.targetRow(k).tiles())
            row << QStringLiteral("%1@%2").arg(tile.index).arg(tile.left);
        if (!row.isEmpty())
            parts << QStringLiteral("target%1 %2").arg(k).arg(row.join(u' '));
    }
    return parts.join(QStringLiteral(", "));
}

// A row as the pupil types it for the open number: "whole" the number itself, "primes" its prime
// factors, "wrong" a product of another number, "unreadable" with a piece that is no whole number.
QString rowText(const RunModel &run, const QString &kind)
{
    // Also runs for rows that will be refused because no workspace is open, so number() has to be
    // a usable index even then.
    const int number = run.task().Zahlen[run.workspaceStage().number()];
    if (kind == u"whole")
        return QString::number(number);
    if (kind == u"primes")
        return primeFactorization(number);
    if (kind == u"wrong")
        return QStringLiteral("1");
    if (kind == u"unreadable")
        return QStringLiteral("2*x");
    // Any other kind, such as "empty", types nothing.
    return {};
}

// Uses the outcome's value as an index, so the names must stand in the order of the enumeration,
// start at its zero and cover every value. A yes-or-no outcome fits as well: false gives the first
// name, true the second.
template <typename Outcome> QString named(Outcome outcome, std::initializer_list<const char *> names)
{
    return QString::fromLatin1(names.begin()[int(outcome)]);
}

// One step by name; gives its outcome.
QString step(RunModel &run, const QString &name)
{
    if (name == u"pose")
        return named(run.poseTask(), {"refused", "taken"});
    if (name == u"right" || name == u"wrong") {
        // The wrong answer is the right one plus one, so it is wrong for every task.
        const std::int32_t right = run.task().Ergebnis;
        return named(run.takeAnswer(name == u"right" ? right : right + 1), {"refused", "wrong", "right"});
    }
    if (name.startsWith(u"open"))
        return named(run.openWorkspace(name.back().digitValue()), {"refused", "taken"});
    // What follows the colon is the kind of row: "row:primes" types the prime factors of the open
    // number.
    if (name.startsWith(u"row:"))
        return named(run.checkRow(rowText(run, name.mid(4))).outcome,
                     {"refused", "empty", "wrong", "unreadable", "accepted"});
    if (name == u"next")
        return named(run.nextRow(), {"refused", "advanced", "scrolled"});
    if (name == u"finish")
        return named(run.finishFactorization(), {"refused", "not prime", "loaded"});
    if (name == u"tick")
        return named(run.revealTick(), {"refused", "taken"});
    // "pick0.2" picks up tile 2 of number 0, "move:10,-5" moves the held tile.
    if (name.startsWith(u"pick")) {
        const QStringList tile = name.mid(4).split(u'.');
        return named(run.pickUpTile(tile[0].toInt(), tile[1].toInt()), {"refused", "taken"});
    }
    // Steps are separated by blanks, so the two distances must be written without one: "move:3,4".
    if (name.startsWith(u"move:")) {
        const QStringList by = name.mid(5).split(u',');
        return named(run.moveTile({by[0].toInt(), by[1].toInt()}), {"refused", "taken"});
    }
    if (name == u"drop")
        return named(run.dropTile(), {"refused", "placed", "returned"});
    if (name == u"back")
        return named(run.putTileBack(), {"refused", "taken"});
    // A misspelled step gets a text of its own, so it cannot pass for a refusal.
    return QStringLiteral("unknown step ") + name;
}

// The signals the run sent, in order.
QStringList *recordSignals(RunModel &run)
{
    // The list belongs to the run and is deleted with it. The caller must not delete it, nor read
    // it after the run is gone.
    auto *sent = new QStringList;
    QObject::connect(&run, &QObject::destroyed, [sent] { delete sent; });
    // Takes signals with any parameters: the connected lambda has none, and Qt then drops the
    // arguments.
    const auto record = [&run, sent](auto signal, const char *name) {
        QObject::connect(&run, signal, [sent, name] { *sent << QString::fromLatin1(name); });
    };
    record(&RunModel::taskPosed, "taskPosed");
    record(&RunModel::taskSolved, "taskSolved");
    record(&RunModel::workspaceOpened, "workspaceOpened");
    record(&RunModel::rowAccepted, "rowAccepted");
    record(&RunModel::rowOpened, "rowOpened");
    record(&RunModel::factorsNotPrime, "factorsNotPrime");
    record(&RunModel::factorizationLoaded, "factorizationLoaded");
    record(&RunModel::workspaceClosed, "workspaceClosed");
    record(&RunModel::revealStarted, "revealStarted");
    record(&RunModel::tilePickedUp, "tilePickedUp");
    record(&RunModel::tileMoved, "tileMoved");
    record(&RunModel::tilePutDown, "tilePutDown");
    return sent;
}

// Exactly enough ticks to open a table whose reveal has just started. The trailing blank lets
// further steps follow directly.
const QString kTicks = QStringLiteral("tick ").repeated(kRevealSteps);
// Nine solved tasks; the next "pose right" is the tenth and ends the run.
const QString kNine = QStringLiteral("pose right ").repeated(9);
// Loads both numbers of the first task, which starts the reveal: the table is at step 0 and no
// tick has been taken.
const QString kBoth = QStringLiteral("pose open0 row:primes finish open1 row:primes finish ");
// Every step of the tiles; before the table is revealed, and once its task is solved, none is taken.
const std::initializer_list<const char *> kTileSteps = {"pick0.0", "move:80,81", "drop", "back"};
} // namespace

// Each row of the table below gets a new run, so no case depends on another.
class TestRunModel : public QObject
{
    Q_OBJECT

  private slots:
    // The cases follow the course of a run, from before the first task to after the tenth. For
    // each state they give the steps that act, with state and signals afterwards, and the steps
    // that are refused.
    void eachStepActsOnlyInItsState_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("outcome");
        // What the run keeps afterwards, empty where the step changes nothing, and the signals sent.
        QTest::addColumn<QString>("after");
        // Names of the signals in the order sent, separated by blanks.
        QTest::addColumn<QString>("sent");
        const auto row = [](const char *name, const QString &before, const char *action, const char *outcome,
                            const QString &after, const char *sent) {
            QTest::newRow(name) << before << QString::fromLatin1(action) << QString::fromLatin1(outcome)
                                << after << QString::fromLatin1(sent);
        };
        const QString open = QStringLiteral("pose");
        const QString entering = QStringLiteral("pose open1");
        // The whole number is a right product but not prime here, so this row is accepted and yet
        // "finish" will not load it. The cases that load use "row:primes".
        const QString accepted = QStringLiteral("pose open1 row:whole");
        const QString oneLoaded = QStringLiteral("pose open0 row:primes finish");

        row("start: pose", "", "pose", "taken", "task 1 open, 0 solved, closing asks, table empty",
            "taskPosed");
        // Before the first task only "pose" is taken.
        for (const char *refused : {"right", "open0", "row:primes", "next", "finish", "tick"})
            row(qPrintable(QStringLiteral("start: %1 refused").arg(refused)), "", refused, "refused", "", "");
        for (const char *refused : kTileSteps)
            row(qPrintable(QStringLiteral("start: %1 refused").arg(refused)), "", refused, "refused", "", "");

        row("open: pose refused", open, "pose", "refused", "", "");
        // A wrong answer is no refusal, but it leaves the state alone and sends no signal.
        row("open: wrong answer", open, "wrong", "wrong", "", "");
        // Solving closes the table even if nothing was ever loaded into it.
        row("open: right answer", open, "right", "right",
            "task 1 solved, 1 solved, closing asks, table closed", "taskSolved");
        row("open: workspace", open, "open1", "taken",
            "task 1 open, 0 solved, closing asks, workspace 1 row 0 entering, rows , table empty",
            "workspaceOpened");
        for (const char *refused : {"row:primes", "next", "finish", "tick"})
            row(qPrintable(QStringLiteral("open: %1 refused").arg(refused)), open, refused, "refused", "",
                "");

        // An empty row leaves no trace, unlike the wrong and the unreadable one below: after those
        // the run keeps factors for the number, though the row stays open and no signal is sent.
        row("entering: empty row", entering, "row:empty", "empty", "", "");
        row("entering: wrong row", entering, "row:wrong", "wrong",
            "task 1 open, 0 solved, closing asks, workspace 1 row 0 entering, rows , factors1 *, table empty",
            "");
        row("entering: unreadable row", entering, "row:unreadable", "unreadable",
            "task 1 open, 0 solved, closing asks, workspace 1 row 0 entering, rows , factors1 *, table empty",
            "");
        row("entering: right row", entering, "row:whole", "accepted",
            "task 1 open, 0 solved, closing asks, workspace 1 row 0 accepted, rows *, factors1 *, table "
            "empty",
            "rowAccepted");
        // While one workspace is open neither number can be opened, not even the same one again.
        for (const char *refused : {"open0", "open1", "next", "finish", "tick", "pose"})
            row(qPrintable(QStringLiteral("entering: %1 refused").arg(refused)), entering, refused, "refused",
                "", "");
        // The answer may be given at any time. The panels hear of the solution first and of the
        // closed workspace second.
        row("entering: right answer closes the workspace", entering, "right", "right",
            "task 1 solved, 1 solved, closing asks, table closed", "taskSolved workspaceClosed");

        row("accepted: next row", accepted, "next", "advanced",
            "task 1 open, 0 solved, closing asks, workspace 1 row 1 entering, rows *, factors1 *, table "
            "empty",
            "rowOpened");
        // Works like "next" with a message in front: the accepted row stays and row 1 opens, so
        // the pupil can split the factor further.
        row("accepted: finish with a factor not prime goes on", accepted, "finish", "not prime",
            "task 1 open, 0 solved, closing asks, workspace 1 row 1 entering, rows *, factors1 *, table "
            "empty",
            "factorsNotPrime rowOpened");
        row("accepted: finish loads the number", "pose open1 row:primes", "finish", "loaded", "*",
            "factorizationLoaded workspaceClosed");
        for (const char *refused : {"row:primes", "open0", "tick"})
            row(qPrintable(QStringLiteral("accepted: %1 refused").arg(refused)), accepted, refused, "refused",
                "", "");
        // Row 0 is accepted at the start, and four more pairs bring row 4 to accepted. There is no
        // row 5, so the step scrolls and row 4 is entered anew.
        row("fifth row: next scrolls",
            accepted + " next row:whole next row:whole next row:whole next row:whole", "next", "scrolled",
            "task 1 open, 0 solved, closing asks, workspace 1 row 4 entering, rows *, factors1 *, table "
            "empty",
            "rowOpened");

        // A number that is already in the table cannot be factorized again.
        row("one loaded: its workspace refused", oneLoaded, "open0", "refused", "", "");
        row("one loaded: the other", oneLoaded, "open1", "taken", "*", "workspaceOpened");
        for (const char *refused : {"tick", "pick0.0", "pick1.0"})
            row(qPrintable(QStringLiteral("one loaded: %1 refused").arg(refused)), oneLoaded, refused,
                "refused", "", "");
        // The same with number 1 loaded first: the refusal depends on which number is loaded, not
        // on the order.
        row("second loaded first: its workspace refused", "pose open1 row:primes finish", "open1", "refused",
            "", "");
        // Only the second number starts the reveal, and its signal comes after the workspace has
        // closed. The tiles can be moved from step 0 on, not just when the table is open.
        row("both loaded: the reveal starts", oneLoaded + " open1 row:primes", "finish", "loaded",
            "task 1 open, 0 solved, closing asks, factors0 *, factors1 *, revealing 0, tiles move",
            "factorizationLoaded workspaceClosed revealStarted");
        row("revealing: tick", kBoth, "tick", "taken", "*", "");
        row("revealing: workspace refused", kBoth, "open1", "refused", "", "");
        // Cutting off the five characters of "tick " leaves the reveal one tick short, so the tick
        // under test is the last one.
        row("revealing: the last tick opens the table", kBoth + kTicks.chopped(5), "tick", "taken", "*", "");
        row("table open: tick refused", kBoth + kTicks, "tick", "refused", "", "");

        // The state that many tile cases start from and return to; each adds only what differs.
        const QString revealing =
            QStringLiteral("task 1 open, 0 solved, closing asks, factors0 *, factors1 *, "
                           "revealing 0, tiles move");
        const QString held = kBoth + "pick0.0";
        const QString moved = held + " move:80,81";
        row("revealing: pick up a tile", kBoth, "pick1.0", "taken", revealing + ", held 1.0 by 0,0",
            "tilePickedUp");
        // Without a held tile there is nothing to move, drop or put back, and no number has a tile
        // 100.
        for (const char *refused : {"move:1,1", "drop", "back", "pick0.100"})
            row(qPrintable(QStringLiteral("none held: %1 refused").arg(refused)), kBoth, refused, "refused",
                "", "");
        row("table open: pick up a tile", kBoth + kTicks, "pick0.0", "taken", "*", "tilePickedUp");
        // Only one tile can be held at a time, and the held one cannot be picked up again.
        for (const char *refused : {"pick0.0", "pick1.0"})
            row(qPrintable(QStringLiteral("held: %1 refused").arg(refused)), held, refused, "refused", "",
                "");
        // Moves add up from where the tile was picked up: 3 + 77 = 80 and 4 + 77 = 81.
        row("held: move", held + " move:3,4", "move:77,77", "taken", revealing + ", held 0.0 by 80,81",
            "tileMoved");
        row("held: dropped where it was picked up returns", held, "drop", "returned", revealing,
            "tilePutDown");
        // Carried just as far to the right as in the placed case below, but to 116 instead of 81
        // downwards, which misses the target row.
        row("held: dropped outside its target row returns", held + " move:80,116", "drop", "returned",
            revealing, "tilePutDown");
        row("held: dropped into its target row", moved, "drop", "placed", revealing + ", target0 0@150",
            "tilePutDown");
        // The tile lies over its target row here, yet putting it back does not place it.
        row("held: put back", moved, "back", "taken", revealing, "tilePutDown");
        // A placed tile can be picked up again. It starts from its new place: 150 + 30 = 180.
        row("held: moved in the target row", moved + " drop pick0.0 move:30,0", "drop", "placed",
            revealing + ", target0 0@180", "tilePutDown");
        // A tile still in the hand is put back before the solution is announced, so its signal
        // comes first. The factors stay.
        row("held: right answer puts it back", moved, "right", "right",
            "task 1 solved, 1 solved, closing asks, factors0 *, factors1 *, table closed",
            "tilePutDown taskSolved");
        for (const char *refused : kTileSteps)
            row(qPrintable(QStringLiteral("table closed: %1 refused").arg(refused)), kBoth + "right", refused,
                "refused", "", "");
        // The new task drops factors and placed tiles; only the count of solved tasks is carried
        // over.
        row("solved: pose clears the target rows", moved + " drop right", "pose", "taken",
            "task 2 open, 1 solved, closing asks, table empty", "taskPosed");
        row("table open: right answer closes it", kBoth + kTicks, "right", "right",
            "task 1 solved, 1 solved, closing asks, factors0 *, factors1 *, table closed", "taskSolved");

        row("solved: pose clears the aids", open + " open0 row:whole right", "pose", "taken",
            "task 2 open, 1 solved, closing asks, table empty", "taskPosed");
        for (const char *refused : {"right", "open0", "row:primes", "next", "finish", "tick"})
            row(qPrintable(QStringLiteral("solved: %1 refused").arg(refused)), "pose right", refused,
                "refused", "", "");
        // The tenth solution ends the run instead of waiting for another "pose".
        row("tenth: right answer ends the run", kNine + "pose", "right", "right",
            "run finished, 10 solved, table closed", "taskSolved");
        for (const char *refused : {"pose", "right", "open0"})
            row(qPrintable(QStringLiteral("finished: %1 refused").arg(refused)), kNine + "pose right",
                refused, "refused", "", "");
    }
    // An `after` of "*" stands for any state that differs from before; row texts and factor counts
    // depend on the task and are written as "*".
    void eachStepActsOnlyInItsState()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, outcome);
        QFETCH(QString, after);
        QFETCH(QString, sent);
        RunModel run(seeded());
        for (const QString &name : before.split(u' ', Qt::SkipEmptyParts)) {
            const QString taken = step(run, name);
            // The preparing steps must be known and taken, or the case would test another state
            // than it names. Other outcomes are let through.
            QVERIFY2(taken != u"refused" && !taken.startsWith(u"unknown"), qPrintable(name + u' ' + taken));
        }
        const QString was = describe(run);
        // A copy, since the step may replace the run's task.
        const Task task = run.task();
        // Recording starts only now, so the signals of the preparing steps are not counted.
        const QStringList *signalsSent = recordSignals(run);

        QCOMPARE(step(run, action), outcome);
        const QString now = describe(run);
        if (after.isEmpty()) {
            QCOMPARE(now, was);
            // describe() does not show the task's numbers, so they are compared on their own.
            QCOMPARE(run.task().Zahlen, task.Zahlen);
        } else if (after == u"*") {
            QVERIFY(now != was);
        } else {
            // Replaces everything up to the next comma: "factors1 3, table empty" becomes
            // "factors1 *, table empty". At least one character must follow the blank, so "rows ,
            // " without any row stays as it is and can be told from "rows *".
            static const QRegularExpression taskDependent(QStringLiteral("(rows|factors\\d) [^,]+"));
            QCOMPARE(QString(now).replace(taskDependent, QStringLiteral("\\1 *")), after);
        }
        // With no signal sent the joined text is empty, which is what the refused cases expect.
        QCOMPARE(signalsSent->join(u' '), sent);
    }
};

// The signals reach the recorder by direct calls, so no application and no event loop are needed.
QTEST_APPLESS_MAIN(TestRunModel)
#include "tst_runmodel.moc"
