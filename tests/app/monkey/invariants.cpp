/*
 * Compares what the main window shows with the state the run keeps and reports the first
 * contradiction as text. beforeAction() belongs before an action and check() after it; check()
 * goes from leftover dialogs and message boxes through stages, task, board and workspace to the
 * table's tiles. The order matters, since later checks use values that earlier ones have found in
 * range. The solved count and the tasks already answered are remembered between calls, so a check
 * must run after each solved task. Recognised message boxes are tallied in the reached counters on
 * the way.
 */
#include "invariants.h"

#include "pupilinput.h"
#include "slalom/skierpose.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTimer>

Invariants::Invariants(FormFixture &fixture, const Controls &controls, Reached &reached)
    : m_fixture(fixture), ui(controls), m_reached(reached)
{
}

// Keeps the log's questions as they stand before the action, so that check() can tell whether the
// action itself brought up another one.
void Invariants::beforeAction()
{
    m_questionsBefore = m_fixture.log->questions;
}

// Returns the first broken rule as text, or an empty string when all hold. checkTask() must
// precede checkBoard(), which uses the task number minus one as an index and relies on the label
// text already compared.
QString Invariants::check()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal box is left open: %1").arg(nameOf(modal));
    // The test above finds only modal boxes; this one also catches a dialog that is open without
    // being modal.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QDialog *>(top))
            return QStringLiteral("a dialog is left open: %1").arg(nameOf(top));
    }
    // The window may be gone only once ten tasks are solved.
    if (!ui.window->isVisible() && m_fixture.solvedCount() < 10)
        return QStringLiteral("the main window closed before the tenth task was solved");
    // Here a hidden window means that ten tasks are solved, and then it has to close without a
    // question: the log must stand as beforeAction() found it.
    if (!ui.window->isVisible() && m_fixture.log->questions != m_questionsBefore)
        return QStringLiteral("closing after the tenth task asked the close question");
    // Reading the lists stops the test when a count runs past what the window can hold.
    for (int k = 0; k < 2; ++k) {
        m_fixture.factors(k);
        m_fixture.targetRow(k);
    }
    if (QString error = checkMessages(); !error.isEmpty())
        return error;
    if (QString error = checkStagesShown(); !error.isEmpty())
        return error;
    if (QString error = checkTask(); !error.isEmpty())
        return error;
    if (QString error = checkBoard(); !error.isEmpty())
        return error;
    if (QString error = checkWorkspace(); !error.isEmpty())
        return error;
    return checkTable();
}

// Sorts the logged boxes into the three reports a pupil's input can cause and counts each kind;
// any other box is an error. The log is emptied at the end, so each box is counted in one check
// only.
QString Invariants::checkMessages()
{
    // Matches a text such as "'12a' ist kein gültiger Integerwert.". The dot must match line
    // breaks too, as the quoted entry may contain them.
    static const QRegularExpression conversion(QStringLiteral("^'.*' ist kein gültiger Integerwert\\.$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString error;
    // An unexpected box does not end the loop: the first one becomes the error, while the boxes
    // after it are still counted and the log is still cleared.
    for (const EnvironmentLog::Message &m : m_fixture.log->messages) {
        if (m.caption == QApplication::applicationName() && m.icon == MessageIcon::Error &&
            conversion.match(m.text).hasMatch())
            ++m_reached.conversionReports;
        else if (m.caption == u"Fehler" && m.text == u"Das Ergebnis ist leider falsch!")
            ++m_reached.wrongAnswerReports;
        else if (m.caption == u"Fehlerhafte Primfaktordarstellung" &&
                 m.text == u"Mindestens einer der Faktoren ist keine Primzahl!")
            ++m_reached.notPrimeReports;
        else if (error.isEmpty())
            error = QStringLiteral("unexpected message box \"%1\": %2").arg(m.caption, shortened(m.text));
    }
    // Only what is new is looked at; the pauses need no record either.
    m_fixture.log->messages.clear();
    m_fixture.log->pauses.clear();
    return error;
}

// The window shows each panel's stage as the panel keeps it.
QString Invariants::checkStagesShown()
{
    using Task = TaskStage::Stage;
    using Table = TableStage::Stage;
    const Task task = m_fixture.taskStage();
    const Table table = m_fixture.tableStage();
    const bool open = task == Task::Open;
    const bool accepted = m_fixture.rowAccepted();
    struct Shown
    {
        QWidget *control;
        bool shown;
    };
    // Each control's visibility follows from the stages alone. With the task open, the first
    // number loaded and the table not empty, the answer field, OvalButtonPfd2 and the table are
    // shown, while OvalButtonPfd1 and Panel3 are hidden.
    QList<Shown> expected = {
        {ui.EErgebnis, open},
        {ui.OvalButtonOk, open},
        {ui.Panel3, !open},
        {ui.OvalButtonNaechsteAufgabe, task == Task::Solved},
        {ui.Ppfd, m_fixture.workspaceOpen()},
        {ui.OvalButtonPfd1, open && !m_fixture.numberLoaded(0)},
        {ui.OvalButtonPfd2, open && !m_fixture.numberLoaded(1)},
        {ui.PTab, open && table != Table::Empty},
    };
    // Inside a panel that is shown.
    if (m_fixture.workspaceOpen())
        expected << Shown{ui.Epfd, !accepted} << Shown{ui.OvalButtonFertig, accepted};
    // The table's entry is shown in the Open stage only, so it must be hidden while the tiles are
    // being revealed.
    if (!ui.PTab->isHidden())
        expected << Shown{ui.ETab, table == Table::Open};
    for (const Shown &e : expected) {
        // Equal values mean a contradiction, as one says hidden and the other shown. isHidden()
        // tells of the control's own state, not its parents', so the comparison also holds inside
        // a hidden panel or a closed window.
        if (e.control->isHidden() == e.shown)
            return QStringLiteral("%1 is %2 in task stage %3, table stage %4, workspace %5")
                .arg(nameOf(e.control), e.shown ? QStringLiteral("hidden") : QStringLiteral("shown"))
                .arg(int(task))
                .arg(int(table))
                .arg(m_fixture.workspaceOpen()
                         ? (accepted ? QStringLiteral("accepted") : QStringLiteral("entering"))
                         : QStringLiteral("closed"));
    }
    // The posed task counts as solved only once its stage leaves Open: with task 3 open two are
    // solved, afterwards three.
    const int posed = m_fixture.taskNumber();
    if (int(m_fixture.solvedCount()) != (open ? posed - 1 : posed))
        return QStringLiteral("%1 tasks solved while task %2 is %3")
            .arg(m_fixture.solvedCount())
            .arg(posed)
            .arg(open ? QStringLiteral("open") : QStringLiteral("solved"));
    return {};
}

// Checks the counters first and then the texts, the clock and the answer line that depend on them.
// A solved task is recorded here, so the method changes its own state and is no mere query.
QString Invariants::checkTask()
{
    const int n = m_fixture.taskNumber();
    const unsigned solved = m_fixture.solvedCount();
    if (n < 1 || n > 10)
        return QStringLiteral("task number %1 is outside 1..10").arg(n);
    // While task 4 is posed, 3 or 4 tasks may be solved, no other count.
    if (solved > 10 || (int(solved) != n && int(solved) != n - 1))
        return QStringLiteral("%1 tasks solved while task %2 is posed").arg(solved).arg(n);
    // Each task counts once, when its answer is accepted.
    if (solved != m_countedSolved) {
        // The count may rise by one at a time and once per task number. Going from 2 to 3 in task
        // 3 records the 3; another rise while task 3 is still posed fails, and so does any fall or
        // a jump by two.
        if (solved != m_countedSolved + 1 || m_tasksAnsweredRight.count(n))
            return QStringLiteral("the solved count went from %1 to %2 in task %3")
                .arg(m_countedSolved)
                .arg(solved)
                .arg(n);
        m_tasksAnsweredRight.insert(n);
        m_countedSolved = solved;
    }
    // The task line and the workspace buttons name the task the run has posed.
    const Task task = m_fixture.task();
    // For the numbers 12 and 18 this gives "ggT(12;18)" or "kgV(12;18)".
    const QString taskText = QStringLiteral("%1(%2;%3)")
                                 .arg(task.IstGgT ? QStringLiteral("ggT") : QStringLiteral("kgV"))
                                 .arg(task.Zahlen[0])
                                 .arg(task.Zahlen[1]);
    const std::pair<const QWidget *, QString> captions[] = {
        {ui.Label4, QStringLiteral("Aufgabe %1:").arg(n)},
        {ui.Label5, taskText + QStringLiteral(" =")},
        {ui.OvalButtonPfd1, QStringLiteral("Primfaktordarstellung der Zahl %1").arg(task.Zahlen[0])},
        {ui.OvalButtonPfd2, QStringLiteral("Primfaktordarstellung der Zahl %1").arg(task.Zahlen[1])},
    };
    // Labels and buttons are read alike through their "text" property, so one loop serves both
    // classes.
    for (const auto &[control, caption] : captions) {
        if (control->property("text").toString() != caption)
            return QStringLiteral("%1 reads \"%2\" in task %3, %4")
                .arg(nameOf(control), control->property("text").toString())
                .arg(n)
                .arg(caption);
    }
    // The clock has to run from the first task on, also between a solved task and the next one,
    // and stop with the tenth.
    if (ui.Timer2->isActive() != (solved < 10))
        return QStringLiteral("the clock %1 with %2 tasks solved")
            .arg(ui.Timer2->isActive() ? QStringLiteral("runs") : QStringLiteral("stands"))
            .arg(solved);

    // The answer line is either open or solved, never a mixture.
    struct AnswerLineControl
    {
        QWidget *control;
        bool shownWhileOpen;
        bool shownWhenSolved;
    };
    // Taken from the two counters and not from the task stage, so it tests the answer line
    // independently of checkStagesShown().
    const bool isSolved = int(solved) == n;
    // The button for the next task appears after a solved task only while fewer than ten are
    // solved; after the tenth it stays hidden.
    for (const AnswerLineControl &line :
         {AnswerLineControl{ui.EErgebnis, true, false}, AnswerLineControl{ui.OvalButtonOk, true, false},
          AnswerLineControl{ui.Label6, false, true}, AnswerLineControl{ui.Panel3, false, true},
          AnswerLineControl{ui.OvalButtonNaechsteAufgabe, false, solved < 10}}) {
        const bool shown = isSolved ? line.shownWhenSolved : line.shownWhileOpen;
        if (line.control->isHidden() == shown)
            return QStringLiteral("%1 is %2 while task %3 is %4")
                .arg(nameOf(line.control), shown ? QStringLiteral("hidden") : QStringLiteral("shown"))
                .arg(n)
                .arg(isSolved ? QStringLiteral("solved") : QStringLiteral("open"));
    }
    // Solving a task has to close both the workspace and the table.
    if (isSolved && (!ui.Ppfd->isHidden() || !ui.PTab->isHidden()))
        return QStringLiteral("an aid is still shown after the task was solved");
    if (isSolved && ui.Label6->text() != QString::number(m_fixture.task().Ergebnis))
        return QStringLiteral("the solved line shows %1, the answer is %2")
            .arg(ui.Label6->text())
            .arg(m_fixture.task().Ergebnis);
    return {};
}

// The board shows the run's count of solved tasks: the skier's picture and place, the list of solved
// tasks with the current task's line, and what a screen reader says of it.
QString Invariants::checkBoard()
{
    const int solved = int(m_fixture.solvedCount());
    const QString progress = QStringLiteral("Slalom: Aufgabe %1 von 10 geschafft").arg(solved);
    if (ui.Panel1->accessibleName() != progress)
        return QStringLiteral("the board is named \"%1\" with %2 tasks solved")
            .arg(ui.Panel1->accessibleName())
            .arg(solved);
    // The pose gives one picture and its top for this count. That picture must be shown at exactly
    // that height and the other ones hidden; where a hidden picture stands does not matter.
    const SkierPose pose = skierPose(solved);
    for (int picture = 0; picture < ui.skierPictures.size(); ++picture) {
        const TImage *image = ui.skierPictures[picture];
        const bool expected = picture == int(pose.picture);
        if (image->isHidden() == expected || (expected && image->y() != pose.top))
            return QStringLiteral("%1 is %2 at top %3 with %4 tasks solved")
                .arg(nameOf(image), image->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                .arg(image->y())
                .arg(solved);
    }
    // Entries count from 0, so with 3 tasks solved entries 0 to 2 are shown and the rest are
    // hidden, task and result alike.
    for (int entry = 0; entry < ui.LTafelAufgabe.size(); ++entry) {
        const bool listed = entry < solved;
        if (ui.LTafelAufgabe[entry]->isHidden() == listed || ui.LTafelErgebnis[entry]->isHidden() == listed)
            return QStringLiteral("task %1 is %2 the list with %3 tasks solved")
                .arg(entry + 1)
                .arg(listed ? QStringLiteral("missing from") : QStringLiteral("shown in"))
                .arg(solved);
    }
    // The current task's line, written as it is posed: the first two on one line, the others on two.
    const int n = m_fixture.taskNumber();
    const Task task = m_fixture.task();
    // Cuts the " =" off the task line, whose full text checkTask() has already compared:
    // "ggT(12;18) =" becomes "ggT(12;18)".
    const QString taskText = ui.Label5->text().chopped(2);
    const QString result = QStringLiteral("= %1").arg(task.Ergebnis);
    // The bar marks the break between the two labels in this comparison only. Task 2 would read
    // "ggT(12;18) = 6", task 3 "ggT(12;18)|= 6". The text is compared even while the entry is
    // still hidden because the task is open.
    const QString line =
        ui.LTafelAufgabe[n - 1]->text() + (n <= 2 ? QString() : u'|' + ui.LTafelErgebnis[n - 1]->text());
    const QString expected = n <= 2 ? taskText + u' ' + result : taskText + u'|' + result;
    if (line != expected)
        return QStringLiteral("the list shows task %1 as \"%2\", not \"%3\"").arg(n).arg(line, expected);
    return {};
}

QString Invariants::checkWorkspace()
{
    // Row and number must be in range even while the workspace is closed. The number serves as an
    // index further down, so this test has to come first.
    if (m_fixture.row() < 0 || m_fixture.row() > 4 || m_fixture.openNumber() < 0 ||
        m_fixture.openNumber() > 1)
        return QStringLiteral("workspace at row %1 of number %2")
            .arg(m_fixture.row())
            .arg(m_fixture.openNumber());
    // A closed workspace may keep old texts and marks; nothing below applies to it.
    if (ui.Ppfd->isHidden())
        return {};
    // The heading, the number and the accepted rows are those the run keeps for the open number; the
    // entry stands on the run's row. Once all rows are in use, the last row's old text lies under the
    // entry.
    const int k = m_fixture.openNumber();
    const int row = m_fixture.row();
    const QString number = QString::number(m_fixture.task().Zahlen[k]);
    if (ui.Lpfd1->text() != QStringLiteral("Primfaktordarstellung der Zahl %1:").arg(number) ||
        ui.Lpfd2->text() != number + QStringLiteral(" ="))
        return QStringLiteral("the workspace of number %1 is headed \"%2\" \"%3\"")
            .arg(number, ui.Lpfd1->text(), ui.Lpfd2->text());
    const QStringList rows = m_fixture.workspaceRows();
    // The first rows.size() labels must be shown with the run's text and the others hidden. The
    // one exception is the label on the row being entered, which may be in either state.
    for (int i = 0; i < ui.LZeile.size(); ++i) {
        const TLabel *label = ui.LZeile[i];
        const bool shown = i < rows.size();
        if (!shown && i == row && !m_fixture.rowAccepted())
            continue;
        if (label->isHidden() == shown || (shown && label->text() != rows[i]))
            return QStringLiteral("row %1 of the workspace %2 \"%3\", the run has %4")
                .arg(i)
                .arg(label->isHidden() ? QStringLiteral("hides") : QStringLiteral("shows"), label->text(),
                     rows.join(u' '));
    }
    // The rows lie 32 pixels apart from top 45 on, so the entry stands at 45 on row 0 and at 173
    // on row 4.
    if (!ui.Epfd->isHidden() && ui.Epfd->y() != 45 + 32 * row)
        return QStringLiteral("the workspace's entry stands at top %1 on row %2").arg(ui.Epfd->y()).arg(row);
    if (!ui.Irichtig->isHidden() && !ui.Ifalsch->isHidden())
        return QStringLiteral("both marks of the workspace are shown");
    // Entering a row (entry and "Prüfen") or a row accepted (its tick, "weiter zerlegen" and "fertig").
    const bool entering = !ui.Epfd->isHidden();
    // The entry field decides which of the two sets must hold as a whole. The wrong mark is left
    // open while entering, since it may or may not be shown then, but an accepted row must not
    // have it.
    const bool consistent = entering ? !ui.OvalButtonPruefen->isHidden() && ui.OvalButtonWeiter->isHidden() &&
                                           ui.OvalButtonFertig->isHidden() && ui.Irichtig->isHidden()
                                     : ui.OvalButtonPruefen->isHidden() && !ui.OvalButtonWeiter->isHidden() &&
                                           !ui.OvalButtonFertig->isHidden() && !ui.Irichtig->isHidden() &&
                                           ui.Ifalsch->isHidden();
    if (!consistent)
        return QStringLiteral("the workspace mixes entering a row with an accepted row (entry %1, Prüfen %2, "
                              "weiter %3, fertig %4, tick %5, wrong mark %6)")
            .arg(!ui.Epfd->isHidden())
            .arg(!ui.OvalButtonPruefen->isHidden())
            .arg(!ui.OvalButtonWeiter->isHidden())
            .arg(!ui.OvalButtonFertig->isHidden())
            .arg(!ui.Irichtig->isHidden())
            .arg(!ui.Ifalsch->isHidden());
    return {};
}

// Checks the marks, the held tile and the reveal first, then for each number its target row, its
// visible tiles and finally their places as the run has them.
QString Invariants::checkTable()
{
    if (!ui.ITabRichtig->isHidden() && !ui.ITabFalsch->isHidden())
        return QStringLiteral("both marks of the table check are shown");
    if (m_fixture.revealStep() < 0 || m_fixture.revealStep() > 100)
        return QStringLiteral("reveal step %1").arg(m_fixture.revealStep());
    // No mouse button is held between steps: nothing may be left half dragged, but for a tile the
    // pupil has picked up with the keyboard, which keeps the focus until it is put down.
    const QWidget *focus = QApplication::focusWidget();
    // The prefix fits the tiles of both numbers, so focus on any tile permits a held one.
    const bool heldByKeyboard = focus && focus->objectName().startsWith(QLatin1String("PFaktor["));
    if (m_fixture.tileHeld() && !heldByKeyboard)
        return QStringLiteral("a tile is still held after the button's release");
    // The two frames belong to a held tile and must vanish when it is put down.
    if ((!ui.STab1->isHidden() || !ui.Stab2->isHidden()) && !m_fixture.tileHeld())
        return QStringLiteral("a target-row frame is shown with no tile held");

    // The reveal's clock runs exactly while the run reveals the table.
    if (ui.Timer1->isActive() != (m_fixture.tableStage() == TableStage::Stage::Revealing))
        return QStringLiteral("the reveal's clock %1 in table stage %2")
            .arg(ui.Timer1->isActive() ? QStringLiteral("runs") : QStringLiteral("stands"))
            .arg(int(m_fixture.tableStage()));
    // A number counts as loaded when its label in the table is shown. Dragging has to wait until
    // both are there.
    const bool loaded[2] = {!ui.LTab1->isHidden(), !ui.LTab2->isHidden()};
    if (!ui.PTab->isHidden() && loaded[0] != loaded[1] && m_fixture.tableActive())
        return QStringLiteral("tiles are draggable while only one number is loaded");
    const bool tableOpen = !ui.PTab->isHidden() && loaded[0] && loaded[1];
    // With both numbers loaded the table must be active, and no exception is made for a running
    // reveal.
    if (tableOpen && !m_fixture.tableActive())
        return QStringLiteral("the table is open but its tiles cannot be dragged");

    for (int k = 0; k < 2; ++k) {
        // Collects the tiles listed in the target row, first to find duplicates and later to find
        // a tile that lies in the row without being listed.
        std::set<int> inRow;
        // While the table is not fully open the list stays empty, so the rules for a row are
        // skipped.
        const QList<int> row = tableOpen ? m_fixture.targetRow(k) : QList<int>();
        for (int pos = 0; pos < row.size(); ++pos) {
            const int i = row[pos];
            // The range tests come before the lookup they protect. insert() reports false for a
            // tile the row already holds, which catches one listed twice.
            if (i < 0 || i >= ui.PFaktor[k].size() || !inRow.insert(i).second || ui.PFaktor[k][i]->isHidden())
                return QStringLiteral("position %1 of target row %2 holds %3, no distinct shown tile")
                    .arg(pos)
                    .arg(k)
                    .arg(i);
            const TPanel *tile = ui.PFaktor[k][i];
            if (tile->y() != kTargetTop[k])
                return QStringLiteral("tile %1 of target row %2 stands at top %3")
                    .arg(i)
                    .arg(k)
                    .arg(tile->y());
            if (pos > 0) {
                const TPanel *left = ui.PFaktor[k][row[pos - 1]];
                // The row must run from left to right with at least the gap between tiles: after a
                // tile at 100 that is 30 wide, the next may start at 134 or later.
                if (tile->x() < left->x() + left->width() + kTileGap)
                    return QStringLiteral("target row %1 is out of order or too close at position %2")
                        .arg(k)
                        .arg(pos);
                // The dot with index pos stands in the gap before the tile at pos, so a tile at
                // 134 needs its dot at 130. The first tile has none before it, hence the test for
                // pos > 0.
                const TShape *dot = ui.SPunkt[k][pos];
                if (dot->isHidden() || dot->x() != tile->x() - kTileGap)
                    return QStringLiteral(
                               "the dot before position %1 of target row %2 is missing or misplaced")
                        .arg(pos)
                        .arg(k);
            }
        }
        const bool revealing = ui.Timer1->isActive();
        for (int i = 0; i < ui.PFaktor[k].size(); ++i) {
            const TPanel *tile = ui.PFaktor[k][i];
            // Unlike isHidden(), isVisible() also needs every parent to be shown, so a closed
            // window or table leaves nothing to test here.
            if (!tile->isVisible())
                continue;
            const QRect r = tile->geometry();
            // A tile rests in one of its number's two rows: top 45 or 126 for the first number, 77
            // or 161 for the second.
            if (r.y() != kSourceTop[k] && r.y() != kTargetTop[k])
                return QStringLiteral("tile %1 of number %2 rests at top %3").arg(i).arg(k).arg(r.y());
            // The converse of the loop above: there each listed tile had to lie in the row, here
            // each tile in the row has to be listed.
            if (r.y() == kTargetTop[k] && !inRow.count(i))
                return QStringLiteral("tile %1 of number %2 lies in the target row but is not listed")
                    .arg(i)
                    .arg(k);
            // Tiles may lie outside the table while the reveal runs. QRect::right() is the last
            // pixel inside, so in a table 450 wide a tile at 420 with width 30 ends at 449 and
            // still fits.
            if (!revealing && (r.left() < 0 || r.right() >= ui.PTab->width() || r.top() < 0 ||
                               r.bottom() >= ui.PTab->height()))
                return QStringLiteral("tile %1 of number %2 at (%3,%4) %5x%6 lies outside the table (%7x%8)")
                    .arg(i)
                    .arg(k)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(ui.PTab->width())
                    .arg(ui.PTab->height());
        }
        // Every loaded tile stands where the run has it.
        const QList<QRect> places = m_fixture.tilePlaces(k);
        for (int i = 0; i < places.size(); ++i) {
            // Compares the size as well as the position, and hidden tiles too, as long as the run
            // has a place for them.
            if (ui.PFaktor[k][i]->geometry() != places[i])
                return QStringLiteral("tile %1 of number %2 stands elsewhere than the run has it")
                    .arg(i)
                    .arg(k);
        }
    }
    return {};
}
