// The oval buttons by keyboard, and every check's outcome spoken to screen readers, in the real main
// window as a pupil's keyboard drives it.
#include "app/credits.h"
#include "info/forminfo.h"
#include "support/announcements.h"
#include "support/factorization.h"
#include "support/formfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <numeric>

namespace {
// Drives the real main window with key events and accessibility presses, then checks which buttons
// were clicked, what was announced, what the window shows and where the focus is. Each test builds
// its own KeyboardFixture, which notes the name of every button clicked in the main window. Many
// tests first use reach() to bring the fresh window to a Stage; it empties that list, so it then
// holds the tested key's clicks alone. The announcements are shared by the whole test case, so
// init() empties them before each test, and the tests empty them between steps because they
// compare the complete list.
struct KeyboardFixture : FormFixture
{
    // Listens to the buttons that exist under the window at this moment. The info window opened
    // later with F1 is a window of its own, and clicks on its buttons are not noted.
    KeyboardFixture()
    {
        for (QAbstractButton *button : window()->findChildren<QAbstractButton *>())
            QObject::connect(button, &QAbstractButton::clicked,
                             [this, button] { clicked << button->objectName(); });
    }

    // A key combination as X11 delivers it: with the character it types, Ctrl+letter as a control
    // character.
    void press(const char *combination) const
    {
        // A key sequence can hold several combinations; the first is the one pressed here.
        const QKeyCombination pressed = QKeySequence(QString::fromLatin1(combination))[0];
        const int k = pressed.key();
        // Stays empty for keys that type no character, such as F1, Home or Del, whose Qt key codes
        // lie far above 0x7f. Alt+O types "o": the code is the capital letter's, so it is made
        // lower case.
        QString text;
        // Ctrl with a letter types the letter's place in the alphabet: Ctrl+A gives 1, Ctrl+Q
        // gives 17. The sum holds for letters alone, so Ctrl with a digit or a function key must
        // not be passed in.
        if (pressed.keyboardModifiers() & Qt::ControlModifier)
            text = QChar(k - Qt::Key_A + 1);
        else if (k == Qt::Key_Escape)
            text = QStringLiteral("\x1b");
        else if (k < 0x7f)
            text = QChar(k).toLower();
        key(pressed.key(), text, pressed.keyboardModifiers());
    }

    QWidget *widget(const char *name) const { return control(QString::fromLatin1(name)); }

    // Object names in the order of the clicks, whatever caused them: mouse, shortcut,
    // accessibility press or a direct click(). A button clicked twice is listed twice.
    QStringList clicked;
};

// The points of a run at which a test can begin. Each is reached from a newly posed task, not from
// the stage before it.
enum class Stage
{
    Start,
    WorkspaceOpen,
    RowAccepted,
    TableOpen,
    Solved,
    RunFinished
};

// Expects a fixture in which nothing has been done yet, because each case starts from the first
// task as it is posed.
void reach(KeyboardFixture &f, Stage stage)
{
    switch (stage) {
    case Stage::Start:
        break;
    case Stage::WorkspaceOpen:
        f.click(QStringLiteral("OvalButtonPfd1"));
        break;
    // The number itself is typed as its row: for 12 the row "12" is a product that gives 12, so it
    // is accepted. It need not be prime, and "fertig" refuses such a row if it is not; a test that
    // has to get past "fertig" needs the prime factors.
    case Stage::RowAccepted:
        f.click(QStringLiteral("OvalButtonPfd1"));
        f.typeKeys(QString::number(f.taskOnScreen().numbers[0]) + u'\r');
        break;
    // Both numbers have to be factorized before the table can be revealed.
    case Stage::TableOpen:
        f.factorize(0);
        f.factorize(1);
        f.revealTable();
        break;
    // The answer is typed straight into the answer entry, so the task is solved without a
    // workspace or the table ever being opened.
    case Stage::Solved:
        f.type(f.widget("EErgebnis"), QString::number(f.taskOnScreen().answer) + u'\r');
        break;
    case Stage::RunFinished:
        f.solveTasks(10);
        break;
    }
    // Forgets the clicks made on the way here, such as the one that opened the workspace;
    // otherwise they would be taken for the tested key's.
    f.clicked.clear();
}
} // namespace

// Lets Stage be a column of test data. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Stage)

class TestKeyboard : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { recordAnnouncements(); }
    // Qt Test calls this before every data row too, so no row sees what an earlier one had
    // announced.
    void init() { announcements().clear(); }

    // A shortcut clicks its button only while a mouse could: never a hidden one, never one under a
    // panel.
    void aShortcutClicksOnlyAButtonAMouseCouldClick_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QStringList>("clicked");
        // A null button means that the combination must click nothing, which is expected as an
        // empty list.
        const auto row = [](const char *name, Stage stage, const char *combination, const char *button) {
            QTest::newRow(name) << stage << QString::fromLatin1(combination)
                                << (button ? QStringList{QString::fromLatin1(button)} : QStringList{});
        };
        row("start: OK", Stage::Start, "Alt+O", "OvalButtonOk");
        row("start: first number", Stage::Start, "Alt+1", "OvalButtonPfd1");
        row("start: second number", Stage::Start, "Alt+2", "OvalButtonPfd2");
        row("start: hidden next task", Stage::Start, "Alt+N", nullptr);
        // Alt+P belongs to two buttons, the check of a row and the check of the table. Neither can
        // be clicked at the start, the open workspace gives it to OvalButtonPruefen, and the open
        // table to OvalButtonTabPruefen.
        row("start: hidden workspace check", Stage::Start, "Alt+P", nullptr);
        row("start: hidden fertig", Stage::Start, "Alt+F", nullptr);
        row("start: Info", Stage::Start, "F1", "OvalButtonInfo");
        row("start: quit", Stage::Start, "Ctrl+Q", "OvalButtonEnde");
        row("workspace: first number under the panel", Stage::WorkspaceOpen, "Alt+1", nullptr);
        row("workspace: second number under the panel", Stage::WorkspaceOpen, "Alt+2", nullptr);
        row("workspace: check the row", Stage::WorkspaceOpen, "Alt+P", "OvalButtonPruefen");
        row("workspace: hidden weiter zerlegen", Stage::WorkspaceOpen, "Alt+W", nullptr);
        // The workspace covers the two numbers' buttons but not OK, so the answer can still be
        // checked while it is open.
        row("workspace: OK", Stage::WorkspaceOpen, "Alt+O", "OvalButtonOk");
        row("row accepted: hidden check", Stage::RowAccepted, "Alt+P", nullptr);
        row("row accepted: weiter zerlegen", Stage::RowAccepted, "Alt+W", "OvalButtonWeiter");
        row("row accepted: fertig", Stage::RowAccepted, "Alt+F", "OvalButtonFertig");
        row("table: check", Stage::TableOpen, "Alt+P", "OvalButtonTabPruefen");
        row("table: hidden first number", Stage::TableOpen, "Alt+1", nullptr);
        row("solved: next task", Stage::Solved, "Alt+N", "OvalButtonNaechsteAufgabe");
        row("solved: hidden OK", Stage::Solved, "Alt+O", nullptr);
        row("solved: hidden second number", Stage::Solved, "Alt+2", nullptr);
    }
    void aShortcutClicksOnlyAButtonAMouseCouldClick()
    {
        QFETCH(Stage, stage);
        QFETCH(QString, combination);
        QFETCH(QStringList, clicked);
        KeyboardFixture f;
        reach(f, stage);
        f.press(qPrintable(combination));
        // The whole list is compared, so a second click or a click on another button fails as well
        // as a missing one.
        QCOMPARE(f.clicked, clicked);
    }

    // Screen readers, switch access and voice control press a button through its accessibility
    // interface. They are shown, and their press acts on, only what a click could reach; pressing a
    // hidden or covered button, however often, changes nothing.
    void aScreenReaderPressesOnlyAButtonAMouseCouldClick_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("reachable");
        const auto row = [](const char *name, Stage stage, const char *button, bool reachable) {
            QTest::newRow(name) << stage << QString::fromLatin1(button) << reachable;
        };
        row("start: OK", Stage::Start, "OvalButtonOk", true);
        row("start: first number", Stage::Start, "OvalButtonPfd1", true);
        row("start: hidden next task", Stage::Start, "OvalButtonNaechsteAufgabe", false);
        row("start: hidden fertig", Stage::Start, "OvalButtonFertig", false);
        row("start: hidden table check", Stage::Start, "OvalButtonTabPruefen", false);
        row("workspace: first number under the panel", Stage::WorkspaceOpen, "OvalButtonPfd1", false);
        row("workspace: second number under the panel", Stage::WorkspaceOpen, "OvalButtonPfd2", false);
        row("workspace: hidden fertig", Stage::WorkspaceOpen, "OvalButtonFertig", false);
        row("row accepted: fertig", Stage::RowAccepted, "OvalButtonFertig", true);
        row("row accepted: hidden check", Stage::RowAccepted, "OvalButtonPruefen", false);
        row("table: check", Stage::TableOpen, "OvalButtonTabPruefen", true);
        row("solved: next task", Stage::Solved, "OvalButtonNaechsteAufgabe", true);
        row("solved: hidden first number", Stage::Solved, "OvalButtonPfd1", false);
        row("solved: hidden OK", Stage::Solved, "OvalButtonOk", false);
    }
    void aScreenReaderPressesOnlyAButtonAMouseCouldClick()
    {
        QFETCH(Stage, stage);
        QFETCH(QString, button);
        QFETCH(bool, reachable);
        KeyboardFixture f;
        reach(f, stage);
        // The interface is asked for at every stage, for hidden buttons too: being out of reach
        // must show in its state and in what a press does, not in a missing interface.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.widget(qPrintable(button)));
        // Press is the single action offered, even while the button cannot be reached. The buttons
        // take no keyboard focus, so there is no action for setting it.
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(iface->state().invisible, !reachable);
        QCOMPARE(iface->state().offscreen, !reachable);
        // Taken before the presses, so that a button out of reach can be shown to have changed
        // nothing the pupil sees.
        const QString before = f.screen();
        // A reachable button is pressed once, since its press moves the task on and a second would
        // meet another stage.
        for (int press = 0; press < (reachable ? 1 : 10); ++press)
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.clicked, reachable ? QStringList{button} : QStringList{});
        if (!reachable)
            QCOMPARE(f.screen(), before);
    }

    // While a modal box is open no click reaches the window behind it, and no screen reader's press.
    void aModalBoxTakesTheButtonsFromScreenReaders()
    {
        KeyboardFixture f;
        // The same interface is kept through the test. Its state is worked out at each call, so it
        // follows the box as it opens and closes.
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(f.widget("OvalButtonOk"));
        QVERIFY(!ok->state().invisible);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Fehler"),
                        QStringLiteral("Das Ergebnis ist leider falsch!"), QMessageBox::Ok, f.window());
        // open() returns at once, unlike exec(), so the test goes on while the box is modal to the
        // main window.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(ok->state().invisible);
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.clicked, QStringList());
        box.accept();
        // Closing the box must give the button back, or a screen reader could not use the window
        // after the first message.
        QVERIFY(!ok->state().invisible);
    }

    // Whatever reaches a button's click, even one that does not look at the window, a step acts only
    // where its stage is open: no task is posed before the current one is solved, none after the
    // tenth, no aid opens under a solved task, "fertig" needs an accepted row.
    void aStepOutsideItsStageChangesNothing_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QString>("button");
        const auto row = [](const char *name, Stage stage, const char *button) {
            QTest::newRow(name) << stage << QString::fromLatin1(button);
        };
        row("start: next task", Stage::Start, "OvalButtonNaechsteAufgabe");
        row("start: fertig", Stage::Start, "OvalButtonFertig");
        row("start: weiter zerlegen", Stage::Start, "OvalButtonWeiter");
        row("start: workspace check", Stage::Start, "OvalButtonPruefen");
        row("start: table check", Stage::Start, "OvalButtonTabPruefen");
        row("workspace: the other number", Stage::WorkspaceOpen, "OvalButtonPfd2");
        row("workspace: the same number again", Stage::WorkspaceOpen, "OvalButtonPfd1");
        row("workspace: fertig before a row is accepted", Stage::WorkspaceOpen, "OvalButtonFertig");
        row("row accepted: check again", Stage::RowAccepted, "OvalButtonPruefen");
        row("table: a loaded number", Stage::TableOpen, "OvalButtonPfd1");
        row("solved: OK", Stage::Solved, "OvalButtonOk");
        row("solved: first number", Stage::Solved, "OvalButtonPfd1");
        row("solved: table check", Stage::Solved, "OvalButtonTabPruefen");
        row("run finished: next task", Stage::RunFinished, "OvalButtonNaechsteAufgabe");
    }
    // Compares the visible screen before and after the clicks, so a step that takes effect twice
    // or too early shows up whatever part of the window it changes.
    void aStepOutsideItsStageChangesNothing()
    {
        QFETCH(Stage, stage);
        QFETCH(QString, button);
        KeyboardFixture f;
        reach(f, stage);
        const QString before = f.screen();
        // click() asks only that the button is enabled, not that it can be seen, so it gets
        // through to hidden and covered buttons. What holds the step back must therefore be the
        // step's own check of its stage.
        for (int press = 0; press < 10; ++press)
            static_cast<QAbstractButton *>(f.widget(qPrintable(button)))->click();
        QCOMPARE(f.screen(), before);
        // The log covers the way to the stage as well, so neither reach() nor the ten clicks may
        // have brought up a message.
        QVERIFY(f.log->messages.isEmpty());
    }

    // The entry must get its editing keys although the window has shortcuts with Ctrl and Alt of
    // its own.
    void theEntriesKeepTheirEditingKeys()
    {
        KeyboardFixture f;
        auto *entry = f.control<QLineEdit>(QStringLiteral("EErgebnis"));
        f.type(entry, QStringLiteral("123"));
        // From "123", Home and Del leave "23"; End and Left put the cursor before the 3, and
        // Backspace removes the 2, leaving "3".
        for (const char *combination : {"Home", "Del", "End", "Left", "Backspace"})
            f.press(combination);
        QCOMPARE(entry->text(), QStringLiteral("3"));
        // Cutting empties the entry and puts "3" on the clipboard. Two pastes make "33", and one
        // undo takes back the second paste alone, leaving "3".
        f.press("Ctrl+A");
        f.press("Ctrl+X");
        QCOMPARE(entry->text(), QString());
        f.press("Ctrl+V");
        f.press("Ctrl+V");
        f.press("Ctrl+Z");
        QCOMPARE(entry->text(), QStringLiteral("3"));
        // What these two do to the text is not compared; they are pressed for the check that
        // follows, that no editing key clicked a button.
        f.press("Ctrl+Y");
        f.press("Ctrl+C");
        QCOMPARE(f.clicked, QStringList());
    }

    // The descriptions use the German key name, so Ctrl+Q is read as "Strg+Q". Both check buttons
    // share Alt+P, as they are not reachable at the same stage.
    void everyShortcutIsNamedInGermanToScreenReaders_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("OK") << "OvalButtonOk"
                            << "Tastenkürzel Alt+O";
        QTest::newRow("next task") << "OvalButtonNaechsteAufgabe"
                                   << "Tastenkürzel Alt+N";
        QTest::newRow("first number") << "OvalButtonPfd1"
                                      << "Tastenkürzel Alt+1";
        QTest::newRow("second number") << "OvalButtonPfd2"
                                       << "Tastenkürzel Alt+2";
        QTest::newRow("check a row") << "OvalButtonPruefen"
                                     << "Tastenkürzel Alt+P";
        QTest::newRow("weiter zerlegen") << "OvalButtonWeiter"
                                         << "Tastenkürzel Alt+W";
        QTest::newRow("fertig") << "OvalButtonFertig"
                                << "Tastenkürzel Alt+F";
        QTest::newRow("table check") << "OvalButtonTabPruefen"
                                     << "Tastenkürzel Alt+P";
        QTest::newRow("Info") << "OvalButtonInfo"
                              << "Tastenkürzel F1";
        QTest::newRow("quit") << "OvalButtonEnde"
                              << "Tastenkürzel Strg+Q";
    }
    void everyShortcutIsNamedInGermanToScreenReaders()
    {
        QFETCH(QString, button);
        QFETCH(QString, description);
        KeyboardFixture f;
        auto *control = f.control<QAbstractButton>(button);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description), description);
        // The buttons are no Tab stops: Tab moves between entries and tiles alone, and clicking a
        // button does not take the focus from an entry.
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    // Builds the info window by itself, without the main window, so that its Esc shortcut is
    // tested apart from how the window is opened.
    void escapeClosesTheInfoWindow()
    {
        TFormInfo info(unscrambledCredits());
        auto *close = info.findChild<QAbstractButton *>(QStringLiteral("OvalButtonFertig"));
        QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Description),
                 QStringLiteral("Tastenkürzel Esc"));
        info.show();
        info.activateWindow();
        // Shortcuts work in the active window, so Esc must not be sent before the window system
        // has made this one active.
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QTest::sendKeyEvent(QTest::Click, info.windowHandle(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
        QVERIFY(info.isHidden());
    }

    // A task by keyboard: each check's outcome is spoken, and speaking leaves the focus where the check
    // left it; after a wrong row or table check, in the entry.
    void everyCheckIsSpokenWithoutMovingTheFocus()
    {
        KeyboardFixture f;
        const auto [first, second] = f.taskOnScreen().numbers;
        // Replaces the entry's text, checks it with Enter and waits for the announcement. The
        // focus is noted right after Enter and compared again once the announcement has come, so
        // speaking cannot move it unnoticed. `entry` is given where the focus must be in a
        // particular control.
        const auto check = [&](const QString &typed, const QStringList &said, QWidget *entry = nullptr) {
            f.press("Ctrl+A");
            f.typeKeys(typed + u'\r');
            QWidget *focused = QApplication::focusWidget();
            if (entry)
                QCOMPARE(focused, entry);
            QTRY_COMPARE(announcements(), said);
            QCOMPARE(QApplication::focusWidget(), focused);
            announcements().clear();
        };

        // Opening a workspace is announced with its number and row. The text is cleared here so
        // that the next check is compared with its own verdict alone.
        const auto opened = [&](int number) {
            QTRY_COMPARE(
                announcements(),
                QStringList{QStringLiteral("Primfaktordarstellung der Zahl %1, Zeile 1").arg(number)});
            announcements().clear();
        };
        f.press("Alt+1");
        opened(first);
        // A row "1" does not give the number, so it is judged wrong, and the focus has to be in
        // the row's entry for the next try.
        check(QStringLiteral("1"), {QStringLiteral("Zeile falsch")}, f.widget("Epfd"));
        const QString rowRight = QStringLiteral("Zeile richtig. Weiter zerlegen mit Alt+W, fertig mit Alt+F");
        check(primeFactorization(first), {rowRight});
        f.press("Alt+F");
        // After the first number the announcement names the key for the second; after the second
        // number there is none left to name.
        QTRY_COMPARE(
            announcements(),
            QStringList{QStringLiteral("Primfaktoren von %1 in der Tabelle. Weiter mit Alt+2").arg(first)});
        announcements().clear();

        // The tick of the first number's last row comes back with the workspace, unannounced.
        f.press("Alt+2");
        QCOMPARE(QApplication::focusWidget(), f.widget("Epfd"));
        opened(second);
        check(primeFactorization(second), {rowRight});
        f.press("Alt+F");
        QTRY_COMPARE(announcements(),
                     QStringList{QStringLiteral("Primfaktoren von %1 in der Tabelle").arg(second)});
        announcements().clear();

        // The table is revealed step by step by this timer. With no interval the event loop runs
        // it through quickly, and the next line waits until the table's entry appears.
        f.control<QTimer>(QStringLiteral("Timer1"))->setInterval(0);
        QTRY_VERIFY(f.widget("ETab")->isVisible());
        f.click(f.widget("ETab"));
        check(QStringLiteral("1"), {QStringLiteral("Primfaktordarstellung falsch")}, f.widget("ETab"));
        // The leading factor 1 makes this a factorization even if the answer is prime: for 5,
        // "1*5" is judged as a product, while "5" would already be the answer and solve the task.
        check(QStringLiteral("1*") + primeFactorization(f.taskOnScreen().answer),
              {QStringLiteral("Primfaktordarstellung richtig. Jetzt das Ergebnis oben eintragen: Tab bis zum "
                              "Ergebnis")});
        // A single number under the table is judged both as a factorization and as the result, so
        // this one check speaks two verdicts and solves the task.
        check(QString::number(f.taskOnScreen().answer),
              {QStringLiteral("Primfaktordarstellung richtig. Ergebnis richtig. Weiter mit Alt+N")});
    }

    // A wrong row stays as the pupil typed it, with its text cursor and its undo: a check that wrote it
    // back would make screen readers read it aloud before the verdict.
    void aCheckLeavesTheTypedTextAlone()
    {
        KeyboardFixture f;
        f.press("Alt+1");
        auto *row = qobject_cast<QLineEdit *>(f.widget("Epfd"));
        f.typeKeys(QStringLiteral("1*1"));
        // Moves the cursor from 3 to 2, away from the end of the text. QLineEdit::setText() would
        // put it back at the end and empty the undo history, so the last two comparisons notice a
        // rewrite even with the same text.
        f.press("Left");
        f.typeKeys(QStringLiteral("\r"));
        QVERIFY(f.widget("Ifalsch")->isVisible());
        QCOMPARE(row->text(), QStringLiteral("1*1"));
        QCOMPARE(row->cursorPosition(), 2);
        QVERIFY(row->isUndoAvailable());
    }

    // Each right answer says how to go on, each next task what it asks, and the tenth the end of the run.
    void aWholeRunIsSpoken()
    {
        KeyboardFixture f;
        // One more than the answer is certainly wrong. The verdict comes as a message box, not as
        // an announcement: the first round below expects to find a single announcement, that of
        // the right answer.
        f.type(f.widget("EErgebnis"), QString::number(f.taskOnScreen().answer + 1) + u'\r');
        QCOMPARE(f.log->messageTexts(), QStringList{QStringLiteral("Das Ergebnis ist leider falsch!")});
        // Selects the wrong answer so that the first right one replaces it instead of being added
        // to its digits.
        f.press("Ctrl+A");
        for (int n = 1; n <= 10; ++n) {
            // The first task is posed with the window, so there is no Alt+N before it and no
            // announcement of it to wait for.
            if (n > 1) {
                f.press("Alt+N");
                const Pupil::ScreenTask task = f.taskOnScreen();
                QTRY_COMPARE(announcements(), QStringList{QStringLiteral("Aufgabe %1: %2(%3;%4)")
                                                              .arg(n)
                                                              .arg(task.ggT ? u"ggT" : u"kgV")
                                                              .arg(task.numbers[0])
                                                              .arg(task.numbers[1])});
                announcements().clear();
            }
            f.typeKeys(QString::number(f.taskOnScreen().answer) + u'\r');
            // A pattern rather than a fixed text, because the tenth announcement contains the
            // seconds the run took. The plus signs are escaped since they stand for themselves.
            const QRegularExpression said(n < 10
                                              ? QStringLiteral("Ergebnis richtig. Weiter mit Alt\\+N")
                                              : QStringLiteral("Ergebnis richtig. Pokal: alle zehn Aufgaben "
                                                               "gelöst, in \\d+ Sekunden. Programm beenden "
                                                               "mit Strg\\+Q"));
            QTRY_COMPARE(announcements().size(), 1);
            QVERIFY2(said.match(announcements().first()).hasMatch(), qPrintable(announcements().first()));
            announcements().clear();
        }
    }

    // By keys alone, each step leaves the focus where the pupil's next step is, or nowhere when it closed
    // the control that had it; Tab from the table's entry reaches the tiles, then the answer entry.
    void theFocusFollowsThePupilsNextStep()
    {
        KeyboardFixture f;
        const auto [first, second] = f.taskOnScreen().numbers;
        QCOMPARE(QApplication::focusWidget(), f.widget("EErgebnis"));
        f.press("Alt+1");
        QCOMPARE(QApplication::focusWidget(), f.widget("Epfd"));
        // The number itself is accepted as a row, and its entry closes with the focus in it, so no
        // control has the focus afterwards.
        f.typeKeys(QString::number(first) + u'\r');
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.press("Alt+F");
        // "fertig" refuses the row because the task's number is not prime, and opens an entry for
        // a further row, which takes the focus.
        QCOMPARE(f.log->messageTexts(),
                 QStringList{QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!")});
        QCOMPARE(QApplication::focusWidget(), f.widget("Epfd"));
        f.typeKeys(primeFactorization(first) + u'\r');
        f.press("Alt+F");
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.press("Alt+2");
        QCOMPARE(QApplication::focusWidget(), f.widget("Epfd"));
        f.typeKeys(primeFactorization(second) + u'\r');
        f.press("Alt+F");
        // The reveal takes 100 ticks. After 99 it is still running and nothing has the focus; the
        // hundredth opens the table's entry and gives it the focus.
        QCOMPARE(f.tick(QStringLiteral("Timer1"), 99), 99);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.tick(QStringLiteral("Timer1"), 1);
        QCOMPARE(QApplication::focusWidget(), f.widget("ETab"));

        QStringList expected;
        for (int number = 0; number < 2; ++number) {
            // One tile for each prime factor, which is one more than the multiplication signs:
            // "2*2*3" has two signs and three tiles, PFaktor[n][0] to PFaktor[n][2].
            for (int i = 0; i < primeFactorization(f.taskOnScreen().numbers[number]).count(u'*') + 1; ++i)
                expected << QStringLiteral("PFaktor[%1][%2]").arg(number).arg(i);
        }
        // The round ends where it began, in the table's entry, so the answer typed after the loop
        // goes there and solves the task.
        expected << QStringLiteral("EErgebnis") << QStringLiteral("ETab");
        QStringList reached;
        // Tab is pressed as often as there are expected stops, so a wrong order ends in a failed
        // comparison and not in an endless loop.
        while (reached.size() < expected.size()) {
            f.key(Qt::Key_Tab, QStringLiteral("\t"));
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, expected);

        f.typeKeys(QString::number(f.taskOnScreen().answer) + u'\r');
        QCOMPARE(f.solvedCount(), 1u);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.press("Alt+N");
        QCOMPARE(QApplication::focusWidget(), f.widget("EErgebnis"));
    }

    // The table's entry takes the focus as the table opens only if the pupil has not put it anywhere:
    // neither the answer entry being typed in nor a tile being moved loses it.
    void theEndOfTheRevealTakesTheFocusFromNoControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("the answer entry, before the tiles going backwards") << "EErgebnis" << true;
        QTest::newRow("a tile, the first in Tab order while the table opens") << "PFaktor[0][0]" << false;
    }
    void theEndOfTheRevealTakesTheFocusFromNoControl()
    {
        QFETCH(QString, control);
        QFETCH(bool, backwards);
        KeyboardFixture f;
        for (int number = 0; number < 2; ++number) {
            f.press(number == 0 ? "Alt+1" : "Alt+2");
            f.typeKeys(primeFactorization(f.taskOnScreen().numbers[number]) + u'\r');
            f.press("Alt+F");
        }
        // Half of the 100 ticks: the table is partly shown and its entry is not open yet. "fertig"
        // left no control with the focus, so the next key enters the Tab order from one of its
        // ends.
        f.tick(QStringLiteral("Timer1"), 50);
        if (backwards)
            f.key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        else
            f.key(Qt::Key_Tab, QStringLiteral("\t"));
        QWidget *focused = f.control<QWidget>(control);
        QCOMPARE(QApplication::focusWidget(), focused);
        // Uses the control that has the focus: in the answer entry this is plain text, while on a
        // tile the space picks it up, so the reveal ends in the middle of a move.
        f.typeKeys(QStringLiteral(" 1"));
        f.tick(QStringLiteral("Timer1"), 50);
        // Makes sure that the reveal has really ended; otherwise an unmoved focus would prove
        // nothing.
        QVERIFY(f.widget("ETab")->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A window that comes back to the front while no control has the focus gives it to none, so that
    // no entry the pupil's step is not about is announced.
    void theWindowComesBackWithoutGivingAnEntryTheFocus()
    {
        KeyboardFixture f;
        f.press("Alt+1");
        f.typeKeys(primeFactorization(f.taskOnScreen().numbers[0]) + u'\r');
        f.press("Alt+F");
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.press("F1");
        // F1 must have brought up another window, or the Esc below would go to the main window.
        QWidget *info = QApplication::activeWindow();
        QVERIFY(info && info != f.window());
        QTest::sendKeyEvent(QTest::Click, info->windowHandle(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QVERIFY(!f.widget("EErgebnis")->hasFocus());
        // The window itself holds the focus, so no control inside it was chosen when it became
        // active again.
        QCOMPARE(f.window()->focusWidget(), f.window());
    }

    // Ten tasks, Info and closing with the keyboard alone. Every other task is answered at once: Alt+N,
    // type, Enter. The others use every aid: both workspaces, a tile sorted by keyboard, and the check
    // under the table, where the answer is typed as a single number; Tab is pressed only to move
    // between the table's entry and the tiles.
    void aWholeRunWithoutAMouse()
    {
        KeyboardFixture f;
        // Presses Tab or Shift+Tab until the named control has the focus. Each stop on the way
        // must be the table's entry or a tile, so a route through the answer entry fails; the
        // limit of 1000 presses ends a search that goes round without arriving.
        const auto tabTo = [&f](const char *name, bool backwards) {
            QWidget *target = f.widget(name);
            for (int presses = 0; QApplication::focusWidget() != target; ++presses) {
                QVERIFY2(presses < 1000, name);
                if (backwards)
                    f.key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
                else
                    f.key(Qt::Key_Tab, QStringLiteral("\t"));
                const QString reached = QApplication::focusWidget()->objectName();
                QVERIFY2(reached == u"ETab" || reached.startsWith(u"PFaktor"), qPrintable(reached));
            }
        };
        for (int task = 1; task <= 10; ++task) {
            QCOMPARE(QApplication::focusWidget(), f.widget("EErgebnis"));
            // Tasks 2, 4, 6, 8 and 10 are answered at once, and the five odd ones go through the
            // workspaces and the table.
            if (task % 2 == 0) {
                f.typeKeys(QString::number(f.taskOnScreen().answer) + u'\r');
            } else {
                for (int number = 0; number < 2; ++number) {
                    f.press(number == 0 ? "Alt+1" : "Alt+2");
                    f.typeKeys(primeFactorization(f.taskOnScreen().numbers[number]) + u'\r');
                    f.press("Alt+F");
                }
                f.tick(QStringLiteral("Timer1"), 100);
                QCOMPARE(QApplication::focusWidget(), f.widget("ETab"));
                tabTo("PFaktor[1][0]", false);
                // Space picks the tile up, Down moves it to the target row, and the second Space
                // puts it down. The second number's target row then holds its tile 0.
                f.key(Qt::Key_Space, QStringLiteral(" "));
                f.key(Qt::Key_Down);
                f.key(Qt::Key_Space, QStringLiteral(" "));
                QCOMPARE(f.targetRow(1), QList<int>{0});
                // Backwards, because Tab forwards from the tiles would pass the answer entry
                // before it reached the table's entry.
                tabTo("ETab", true);
                // A factor 1 keeps a prime answer from solving the task under the table.
                f.typeKeys(QStringLiteral("1*") + primeFactorization(f.taskOnScreen().answer));
                f.press("Alt+P");
                QVERIFY(f.widget("ITabRichtig")->isVisible());
                // Selects the factorization so that the bare answer replaces it; typed as a single
                // number it solves the task from here, without going to the answer entry.
                f.press("Ctrl+A");
                f.typeKeys(QString::number(f.taskOnScreen().answer) + u'\r');
            }
            QCOMPARE(f.solvedCount(), unsigned(task));
            QCOMPARE(QApplication::focusWidget(), nullptr);
            if (task < 10)
                f.press("Alt+N");
        }
        // A message anywhere in the ten tasks would mean that a step was refused or judged wrong.
        QVERIFY(f.log->messages.isEmpty());
        f.press("F1");
        // The info window is looked up by its object name among all top-level windows, as it is
        // not a control inside the main window.
        QWidget *info = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"FormInfo")
                info = window;
        }
        QVERIFY(info && QTest::qWaitForWindowActive(info));
        QTest::sendKeyEvent(QTest::Click, info->windowHandle(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
        QVERIFY(info->isHidden());
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        // After the tenth task the window closes at once: the log must show that no question was
        // asked.
        f.press("Ctrl+Q");
        QVERIFY(!f.window()->isVisible());
        QCOMPARE(f.log->questions, 0);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
