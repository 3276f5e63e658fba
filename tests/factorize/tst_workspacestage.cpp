// The workspace's stage, without any window: every step in every stage, done or refused.
#include "factorize/workspacestage.h"

#include <QStringList>
#include <QTest>

namespace {
// Gives the state as text, so a test compares it in one go. Number, row and acceptance are read
// only while the stage is open; a closed stage is just "closed".
QString describe(const WorkspaceStage &s)
{
    if (!s.isOpen())
        return QStringLiteral("closed");
    return QStringLiteral("number %1, row %2 %3")
        .arg(s.number())
        .arg(s.row())
        .arg(s.rowAccepted() ? QStringLiteral("accepted") : QStringLiteral("entered"));
}

// One step: "open0"/"open1", "accept", "next", "close". Gives what it did: "refused", "scrolled" or
// the stage after it.
QString step(WorkspaceStage &s, const QString &name)
{
    if (name.startsWith(u"open")) {
        // The number is the last character of the name: "open1" opens number 1.
        s.open(name.back().digitValue());
    } else if (name == u"accept") {
        // A refused step returns before describe(), so the caller has to check for itself that the
        // state stayed the same.
        if (!s.acceptRow())
            return QStringLiteral("refused");
    } else if (name == u"next") {
        switch (s.nextRow()) {
        case WorkspaceStage::NextRow::Refused:
            return QStringLiteral("refused");
        case WorkspaceStage::NextRow::Scrolled:
            // The prefix is needed because scrolling leaves the row number as it was: row 4
            // accepted becomes row 4 entered.
            return QStringLiteral("scrolled, ") + describe(s);
        case WorkspaceStage::NextRow::Advanced:
            break;
        }
    } else {
        // Every other name ends up here, so "close" is not compared.
        s.close();
    }
    return describe(s);
}
} // namespace

class TestWorkspaceStage : public QObject
{
    Q_OBJECT

  private slots:
    void eachStepActsOnlyInItsStage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        // Four accept-and-next pairs lead from row 0 to row 4, which is entered but not yet
        // accepted. The trailing blank lets a case append its own "accept".
        const QString lastRow = QStringLiteral("open1 ") + QStringLiteral("accept next ").repeated(4);
        QTest::newRow("closed: open") << ""
                                      << "open1"
                                      << "number 1, row 0 entered";
        QTest::newRow("closed: accept refused") << ""
                                                << "accept"
                                                << "refused";
        QTest::newRow("closed: next refused") << ""
                                              << "next"
                                              << "refused";
        QTest::newRow("entered: accept") << "open0"
                                         << "accept"
                                         << "number 0, row 0 accepted";
        QTest::newRow("entered: next refused") << "open0"
                                               << "next"
                                               << "refused";
        QTest::newRow("accepted: accept refused") << "open0 accept"
                                                  << "accept"
                                                  << "refused";
        QTest::newRow("accepted: next") << "open0 accept"
                                        << "next"
                                        << "number 0, row 1 entered";
        QTest::newRow("accepted last row: next scrolls") << lastRow + "accept"
                                                         << "next"
                                                         << "scrolled, number 1, row 4 entered";
        QTest::newRow("open: opening again starts afresh") << "open0 accept next accept"
                                                           << "open1"
                                                           << "number 1, row 0 entered";
        QTest::newRow("accepted: close") << "open0 accept"
                                         << "close"
                                         << "closed";
        // An acceptance from before the closing must not let the next row through.
        QTest::newRow("closed after an accepted row: next refused") << "open0 accept close"
                                                                    << "next"
                                                                    << "refused";
    }
    void eachStepActsOnlyInItsStage()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, after);
        WorkspaceStage s;
        // Each preparing step has to act, or the case would start from another state than its name
        // says. Skipping empty parts turns "" into no steps at all and ignores the trailing blank
        // of lastRow.
        for (const QString &name : before.split(u' ', Qt::SkipEmptyParts))
            QVERIFY(step(s, name) != u"refused");
        const QString was = describe(s);
        const QString did = step(s, action);
        QCOMPARE(did, after);
        // A refusal must leave number, row and acceptance untouched.
        if (did == u"refused")
            QCOMPARE(describe(s), was);
        // Both answers have to agree with the state after every case: a row can be checked only
        // while open and not yet accepted, and finishing needs an accepted row.
        QCOMPARE(s.canCheckRow(), s.isOpen() && !s.rowAccepted());
        QCOMPARE(s.canFinish(), s.rowAccepted());
    }
};

// The stage needs no application object, so none is made.
QTEST_APPLESS_MAIN(TestWorkspaceStage)
#include "tst_workspacestage.moc"
