// The table's stage within a task, without any window: every step in every stage, done or refused.
#include "table/tablestage.h"

#include <QStringList>
#include <QTest>

namespace {
// Turns the stage into the text that the after column is compared with. The loaded flags appear
// only while the stage is empty or loading, and the step only during the reveal. Anything else a
// row should compare has to be added to this text.
QString describe(const TableStage &s)
{
    // A loaded number shows its digit and a missing one a dash: after load1 alone this gives "
    // (-1)", after both " (01)".
    const QString loaded = QStringLiteral(" (%1%2)")
                               .arg(QChar(s.isLoaded(0) ? u'0' : u'-'))
                               .arg(QChar(s.isLoaded(1) ? u'1' : u'-'));
    switch (s.stage()) {
    case TableStage::Stage::Empty:
        return QStringLiteral("empty") + loaded;
    case TableStage::Stage::Loading:
        return QStringLiteral("loading") + loaded;
    case TableStage::Stage::Revealing:
        return QStringLiteral("revealing step %1").arg(s.revealStep());
    case TableStage::Stage::Open:
        return QStringLiteral("open");
    case TableStage::Stage::Closed:
        return QStringLiteral("closed");
    }
    // Reached only with a value outside the enumerators. Without a default label, a compiler can
    // warn when a new stage has no case.
    return {};
}

// One step: "load0"/"load1", "reveal", "tick", "ticks" (the whole reveal), "close".
bool step(TableStage &s, const QString &name)
{
    // The last character is the number's index, so the name must end in a digit. The result is
    // false when the stage refuses the step.
    if (name.startsWith(u"load"))
        return s.load(name.back().digitValue());
    if (name == u"reveal")
        return s.startReveal();
    if (name == u"tick")
        return s.tick();
    // Runs the reveal from step 0 to its end. A refusal part way returns false, with the earlier
    // ticks already done.
    if (name == u"ticks") {
        for (int t = 0; t < kRevealSteps; ++t) {
            if (!s.tick())
                return false;
        }
        return true;
    }
    // Any name not matched above ends up here and closes the stage. Closing has no refusal, so it
    // counts as taken.
    s.close();
    return true;
}
} // namespace

class TestTableStage : public QObject
{
    Q_OBJECT

  private slots:
    // The before column lists steps separated by blanks that bring a new stage into position. The
    // after column holds either the text from describe or the word refused.
    void eachStepActsOnlyInItsStage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty: load") << ""
                                     << "load1"
                                     << "loading (-1)";
        QTest::newRow("empty: reveal refused") << ""
                                               << "reveal"
                                               << "refused";
        QTest::newRow("empty: tick refused") << ""
                                             << "tick"
                                             << "refused";
        // Loading one number twice does not stand in for loading the other.
        QTest::newRow("one loaded: the same again refused") << "load1"
                                                            << "load1"
                                                            << "refused";
        QTest::newRow("one loaded: the other") << "load1"
                                               << "load0"
                                               << "loading (01)";
        QTest::newRow("one loaded: reveal refused") << "load0"
                                                    << "reveal"
                                                    << "refused";
        QTest::newRow("second loaded: reveal refused") << "load1"
                                                       << "reveal"
                                                       << "refused";
        // Starting the reveal does not tick yet, so the step is 0.
        QTest::newRow("both loaded: reveal") << "load0 load1"
                                             << "reveal"
                                             << "revealing step 0";
        // Loading both numbers is not enough for a tick; startReveal has to come first.
        QTest::newRow("both loaded: tick refused") << "load0 load1"
                                                   << "tick"
                                                   << "refused";
        QTest::newRow("revealing: tick") << "load0 load1 reveal"
                                         << "tick"
                                         << "revealing step 1";
        QTest::newRow("revealing: reveal again refused") << "load0 load1 reveal"
                                                         << "reveal"
                                                         << "refused";
        QTest::newRow("revealing: load refused") << "load0 load1 reveal"
                                                 << "load0"
                                                 << "refused";
        // The tick that completes kRevealSteps changes the stage itself, so the text is "open" and
        // no longer a reveal step.
        QTest::newRow("revealing: the last tick opens") << "load0 load1 reveal"
                                                        << "ticks"
                                                        << "open";
        QTest::newRow("open: tick refused") << "load0 load1 reveal ticks"
                                            << "tick"
                                            << "refused";
        QTest::newRow("open: close") << "load0 load1 reveal ticks"
                                     << "close"
                                     << "closed";
        // Closing works in the middle of a reveal as well, here after one tick.
        QTest::newRow("revealing: close") << "load0 load1 reveal tick"
                                          << "close"
                                          << "closed";
        QTest::newRow("closed: tick refused") << "load0 load1 reveal tick close"
                                              << "tick"
                                              << "refused";
        // Closed here with only one number loaded. The other number is still missing, yet it can
        // no longer be loaded.
        QTest::newRow("closed: load refused") << "load0 close"
                                              << "load1"
                                              << "refused";
        QTest::newRow("closed: reveal refused") << "load0 load1 close"
                                                << "reveal"
                                                << "refused";
    }
    void eachStepActsOnlyInItsStage()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, after);
        TableStage s;
        // Skipping empty parts matters for the rows that start from an empty stage: an empty name
        // would reach step and close it. Each preparing step must be accepted, or the row fails
        // before its action runs.
        for (const QString &name : before.split(u' ', Qt::SkipEmptyParts))
            QVERIFY(step(s, name));
        // Taken before the action, so that a refused step can be compared with the state it found.
        const QString was = describe(s);
        const bool taken = step(s, action);
        QCOMPARE(taken ? describe(s) : QStringLiteral("refused"), after);
        // A refusal must also leave the described state as it was: a second load1 still has to
        // read "loading (-1)".
        if (!taken)
            QCOMPARE(describe(s), was);
    }
};

// This macro creates no application object, which is enough because TableStage is driven by direct
// calls. A test that needs widgets or a running timer would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestTableStage)
#include "tst_tablestage.moc"
