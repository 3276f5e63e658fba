// The program in an X session with no window manager (a kiosk), worked with keys from the X server:
// nobody but the program hands the keyboard to its windows, at start-up and when a box or the info
// window closes. Runs on a real X server only (ctest -L xcb under xvfb-run), with xdotool.
#include "app/form1.h"
#include "app/startup.h"
#include "run/runmodel.h"
#include "support/pupil.h"
#include "support/testenvironment.h"
#include "widgets/tedit.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

class TestBareSession : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool");
        m_log = std::make_shared<EnvironmentLog>();
        Environment environment = testEnvironment(m_log);
        // Real boxes, which take the keyboard while they are open.
        environment.message = showMessageBox;
        m_form = startZerlix(std::move(environment));
        m_pupil = std::make_unique<Pupil>(m_form.get());
    }

    void startUpGivesTheMainWindowTheKeyboard()
    {
        QTRY_VERIFY(m_form->isActiveWindow());
        Pupil::typeOnXServer(QStringLiteral("7"));
        QTRY_COMPARE(m_pupil->control<TEdit>(QStringLiteral("EErgebnis"))->text(), QStringLiteral("7"));
    }

    void altShortcutsWorkAfterTheWrongAnswersBoxClosedWithEnter()
    {
        auto *answer = m_pupil->control<TEdit>(QStringLiteral("EErgebnis"));
        const QString wrong = QString::number(m_form->findChild<RunModel *>()->task().Ergebnis + 1);
        answer->clear();
        QTRY_VERIFY(m_form->isActiveWindow());

        // Enter on the box as soon as it has the keyboard.
        QStringList boxTexts;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isActiveWindow() && boxTexts.isEmpty()) {
                boxTexts << box->text();
                Pupil::pressOnXServer({QStringLiteral("Return")});
            }
        });
        closer.start(50);
        Pupil::typeOnXServer(wrong);
        Pupil::pressOnXServer({QStringLiteral("Return")});
        QTRY_COMPARE(boxTexts.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        closer.stop();

        QTRY_VERIFY(m_form->isActiveWindow());
        Pupil::pressOnXServer({QStringLiteral("alt+1")});
        QTRY_VERIFY(!m_pupil->control<QWidget>(QStringLiteral("Ppfd"))->isHidden());
        QCOMPARE(answer->text(), wrong);
    }

    void f1WorksAfterTheInfoWindowClosedWithEscape()
    {
        QWidget *info = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == u"FormInfo")
                info = window;
        QVERIFY(info);
        QTRY_VERIFY(m_form->isActiveWindow());
        for (int round = 0; round < 2; ++round) {
            Pupil::pressOnXServer({QStringLiteral("F1")});
            QTRY_VERIFY(info->isActiveWindow());
            Pupil::pressOnXServer({QStringLiteral("Escape")});
            QTRY_VERIFY(info->isHidden());
            QTRY_VERIFY(m_form->isActiveWindow());
        }
    }

    void cleanupTestCase()
    {
        m_pupil.reset();
        m_form.reset();
    }

  private:
    std::shared_ptr<EnvironmentLog> m_log;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<Pupil> m_pupil;
};

QTEST_MAIN(TestBareSession)
#include "tst_baresession.moc"
