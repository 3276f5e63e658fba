// Each panel works on its own, without the main window: what it needs comes in through its
// constructor, what it has to tell comes out through its signals.
#include "factorize/factorizeworkspace.h"
#include "run/runmodel.h"
#include "slalom/slalomboard.h"
#include "support/testenvironment.h"
#include "task/taskgen.h"
#include "widgets/tedit.h"
#include "widgets/tovalbutton.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestPanelsAlone : public QObject
{
    Q_OBJECT

  private slots:
    void slalomBoardCountsTenTasksAndNoMore()
    {
        RunModel run([generator = QRandomGenerator(10)](int n) mutable { return int(generator.bounded(n)); });
        QWidget window;
        SlalomBoard board(run, &window);
        board.createGates();
        board.createTaskListLabels();
        for (int n = 1; n <= 12; ++n) {
            (void)run.poseTask();
            (void)run.takeAnswer(run.task().Ergebnis);
        }
        QCOMPARE(run.solvedCount(), kTasksPerRun);
        for (const char *entry : {"LTafelAufgabe[0]", "LTafelErgebnis[9]"})
            QVERIFY2(!board.findChild<QWidget *>(QLatin1String(entry))->isHidden(), entry);
        QVERIFY(!board.findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(board.accessibleName(), SlalomBoard::slalomProgress(10));
    }

    void workspaceHandsOnAFactorizationOfPrimes()
    {
        auto log = std::make_shared<EnvironmentLog>();
        const Environment environment = testEnvironment(log);
        Task task;
        task.Zahlen = {12, 18};
        QWidget window;
        window.resize(736, 573);
        FactorizeWorkspace workspace(task, environment, &window);
        workspace.createWorkspaceLabels();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy finished(&workspace, &FactorizeWorkspace::factorizationFinished);

        workspace.Primfaktordarstellung(1);
        QCOMPARE(QApplication::focusWidget(), workspace.findChild<TEdit *>(QStringLiteral("Epfd")));
        for (const QChar c : QStringLiteral("2*3*3"))
            QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(c.unicode()), QString(c), {});
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_Return, QStringLiteral("\r"), {});
        auto *fertig = workspace.findChild<TOvalButton *>(QStringLiteral("OvalButtonFertig"));
        QTest::mouseClick(fertig, Qt::LeftButton, {}, fertig->rect().center());

        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), 1);
        QCOMPARE(finished[0][1].value<QList<std::int32_t>>(), (QList<std::int32_t>{2, 3, 3}));
        QVERIFY(log->messages.isEmpty());
    }
};

QTEST_MAIN(TestPanelsAlone)
#include "tst_panelsalone.moc"
