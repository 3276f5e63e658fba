// Each panel works on its own, without the main window: it draws the run it is given and passes the
// pupil's steps to it.
#include "factorize/factorizeworkspace.h"
#include "run/runmodel.h"
#include "slalom/slalomboard.h"
#include "support/factorization.h"
#include "support/testenvironment.h"
#include "task/taskgen.h"
#include "widgets/tedit.h"
#include "widgets/tovalbutton.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Sets a panel on a bare QWidget beside its own RunModel and checks that the two agree. The slalom
// test moves only the run and then reads the board; the workspace test goes the other way, working
// the panel by keyboard and mouse and then reading the run's signal. In both, the run is declared
// first and the panel last, so the panel is destroyed before its parent window and before the run
// it was given.
class TestPanelsAlone : public QObject
{
    Q_OBJECT

  private slots:
    void slalomBoardCountsTenTasksAndNoMore()
    {
        RunModel run([generator = QRandomGenerator(10)](int n) mutable { return int(generator.bounded(n)); });
        QWidget window;
        SlalomBoard board(run, &window);
        // Two rounds beyond the ten the board announces, so the count below must stop at
        // kTasksPerRun instead of reaching 12.
        for (int n = 1; n <= 12; ++n) {
            (void)run.poseTask();
            (void)run.takeAnswer(run.task().Ergebnis);
        }
        QCOMPARE(run.solvedCount(), kTasksPerRun);
        // The entries of the first and tenth task. The window is never shown, so isVisible() would
        // be false here whatever the board did; isHidden() tells the widget's own state.
        for (const char *entry : {"LTafelAufgabe[0]", "LTafelErgebnis[9]"})
            QVERIFY2(!board.findChild<QWidget *>(QLatin1String(entry))->isHidden(), entry);
        QVERIFY(!board.findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(board.accessibleName(), QStringLiteral("Slalom: Aufgabe 10 von 10 geschafft"));
    }

    void workspaceHandsOnAFactorizationOfPrimes()
    {
        auto log = std::make_shared<EnvironmentLog>();
        const Environment environment = testEnvironment(log);
        RunModel run(environment.random);
        QVERIFY(run.poseTask() == RunModel::Step::Taken);
        QWidget window;
        window.resize(736, 573);
        FactorizeWorkspace workspace(run, environment, &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The spy must exist before the click on the button, as it records only signals emitted
        // after its construction.
        QSignalSpy finished(&run, &RunModel::factorizationLoaded);

        workspace.open(1);
        QVERIFY(run.workspaceStage().isOpen());
        QVERIFY(!workspace.isHidden());
        QCOMPARE(QApplication::focusWidget(), workspace.findChild<TEdit *>(QStringLiteral("Epfd")));
        // Digits and '*' have Qt key codes equal to their Unicode values, so the cast gives the
        // right key.
        for (const QChar c : primeFactorization(run.task().Zahlen[1]))
            QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(c.unicode()), QString(c), {});
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_Return, QStringLiteral("\r"), {});
        auto *fertig = workspace.findChild<TOvalButton *>(QStringLiteral("OvalButtonFertig"));
        QTest::mouseClick(fertig, Qt::LeftButton, {}, fertig->rect().center());

        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), 1);
        QVERIFY(workspace.isHidden());
        QVERIFY(log->messages.isEmpty());
    }
};

QTEST_MAIN(TestPanelsAlone)
#include "tst_panelsalone.moc"
