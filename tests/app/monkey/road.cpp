/*
 * Solves the task the right way, one stage for each call of advance(), and tells the journal when
 * the program does not take a right step. No stage is remembered here: advance() works out from
 * the fixture and the visible controls what comes next, so mischief between two calls cannot put
 * it out of step. The typed stages go through enter(), the tile goes by real mouse events to the
 * window. Dice rolls now and then skip a stage, so that answers also come early and rows stay
 * unfinished.
 */
#include "randompupil.h"

#include "factorize/primzahl.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QTest>
#include <QTimer>
#include <algorithm>

// One stage further on the road of the task: open a workspace, type a right row, "fertig", reveal
// the table, drag a tile into its target row, check, answer, next task.
QString RandomPupil::advance()
{
    // Equal counts mean that the task on show is solved, so only the button for the next task is
    // left. When that button is hidden too, nothing is done.
    if (m_fixture.solvedCount() == unsigned(m_fixture.taskNumber())) {
        if (ui.OvalButtonNaechsteAufgabe->isVisible())
            return clickButton(ui.OvalButtonNaechsteAufgabe);
        return QStringLiteral("finished");
    }
    // While Timer1 runs, its ticks are the whole action; the stages below wait until it has
    // stopped.
    if (ui.Timer1->isActive())
        return tick(QStringLiteral("Timer1"), 100);
    if (ui.Ppfd->isVisible())
        return workspaceStage();
    QList<QWidget *> openers;
    for (QWidget *b : {ui.OvalButtonPfd1, ui.OvalButtonPfd2}) {
        if (b->isVisible())
            openers << b;
    }
    // When this roll fails, the pupil passes the openers by and may type the answer before the
    // rows are done.
    if (!openers.isEmpty() && m_dice.chance(90))
        return clickButton(m_dice.pickOf(openers));
    // With the table open, the tiles go down first, then the check under the table, then the answer.
    if (ui.PTab->isVisible() && m_fixture.tableActive() && m_dice.chance(90)) {
        if (m_dice.chance(90)) {
            const QString dropped = dropIntoTargetRow();
            if (!dropped.isEmpty())
                return dropped;
        }
        // Reached when the drop was skipped by the dice or found no tile or place. Once the tick
        // is shown, the answer is typed instead.
        if (ui.ETab->isVisible() && ui.ITabRichtig->isHidden())
            return typeRightTableFactorization();
    }
    return typeRightAnswer();
}

QString RandomPupil::workspaceStage()
{
    const int k = m_fixture.openNumber();
    if (ui.OvalButtonFertig->isVisible()) {
        const QList<int> factors = m_fixture.factors(k);
        const bool allPrime = std::all_of(factors.begin(), factors.end(), Primzahl);
        // A row such as 2*6 is split further with "weiter" or, if the roll fails, closed too early
        // with "fertig". The checks below hold for rows of primes only.
        if (!allPrime && m_dice.chance(60))
            return clickButton(ui.OvalButtonWeiter);
        const QString clicked = clickButton(ui.OvalButtonFertig);
        // isHidden() asks for the label's own state, while isVisible() would also be false because
        // of a hidden parent.
        if (allPrime && (ui.Ppfd->isVisible() || (k == 0 ? ui.LTab1 : ui.LTab2)->isHidden()))
            m_journal.fail(QStringLiteral("\"fertig\" after a row of primes did not load number %1").arg(k));
        if (allPrime && !ui.LTab1->isHidden() && !ui.LTab2->isHidden() &&
            !(ui.Timer1->isActive() && m_fixture.tableActive()))
            m_journal.fail(QStringLiteral("both numbers are loaded, but the table does not open"));
        return clicked;
    }
    if (!ui.Epfd->isVisible())
        return QStringLiteral("workspace without entry");
    // A right row: the full prime factorization, or a first split into two factors.
    const int n = m_fixture.task().Zahlen[k];
    const QList<int> primes = primeFactors(n);
    // For 12 with the first prime 2 this gives "2*6" or the full "2*2*3". A prime number has one
    // factor and no split, so it is typed as it is.
    const QString row = primes.size() > 1 && m_dice.chance(40)
                            ? QStringLiteral("%1*%2").arg(primes.first()).arg(n / primes.first())
                            : product(primes);
    enter(ui.Epfd, row, ui.OvalButtonPruefen);
    if (!ui.Irichtig->isVisible() || !ui.OvalButtonFertig->isVisible())
        m_journal.fail(QStringLiteral("the right row %1 for %2 was not accepted").arg(row).arg(n));
    return QStringLiteral("row %1 for %2").arg(row).arg(n);
}

// Drags a tile of a source row with the left button to the free end of its target row, where the drop
// must be taken. Gives nothing when no such tile or place is left.
QString RandomPupil::dropIntoTargetRow()
{
    QList<std::pair<int, TPanel *>> candidates;
    for (int k = 0; k < 2; ++k) {
        for (TPanel *tile : ui.PFaktor[k]) {
            if (tile->isVisible() && tile->y() == kSourceTop[k])
                candidates << std::pair{k, tile};
        }
    }
    if (candidates.isEmpty())
        return {};
    const auto [k, tile] = m_dice.pickOf(candidates);
    // The free end lies behind the rightmost tile, whatever the order in the row: a tile at x 100
    // that is 30 wide moves it to 130 plus kTileGap. An empty row starts at 70.
    int rowEnd = 70;
    for (const int i : m_fixture.targetRow(k)) {
        const TPanel *member = ui.PFaktor[k][i];
        rowEnd = std::max(rowEnd, member->x() + member->width() + kTileGap);
    }
    const QPoint to(rowEnd + m_dice.pick(20), kTargetTop[k] - 16 + m_dice.pick(33));
    // The row is too full for this tile. The empty answer lets advance() go on to the check under
    // the table.
    if (to.x() + tile->width() > kRowRight)
        return {};
    const QPoint grip(1 + m_dice.pick(tile->width() - 2), 1 + m_dice.pick(tile->height() - 2));
    // The events go to the window, so Qt finds the receiver by position. Something lying over the
    // tile would take the press, hence the look at childAt() first.
    QPoint at = tile->mapTo(ui.window, grip);
    if (ui.window->childAt(at) != tile)
        m_journal.fail(QStringLiteral("a tile in its source row cannot be grabbed: %1 lies on it")
                           .arg(nameOf(ui.window->childAt(at))));
    const qsizetype before = m_fixture.targetRow(k).size();
    QTest::mousePress(windowHandle(), Qt::LeftButton, {}, at);
    // The mouse moves by as much as the tile must, so the grip stays the same: from (100,20) to
    // (160,90) it goes 60 right and 70 down. On the drop, x must stay as dropped and y must snap
    // to kTargetTop.
    at += to - tile->pos();
    QTest::mouseMove(windowHandle(), at);
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, at);
    if (m_fixture.targetRow(k).size() != before + 1 || tile->pos() != QPoint(to.x(), kTargetTop[k]))
        m_journal.fail(
            QStringLiteral("a tile dropped at (%1,%2) in the free end of its target row was not taken "
                           "(it stands at (%3,%4), the row holds %5 tiles, before %6)")
                .arg(to.x())
                .arg(to.y())
                .arg(tile->x())
                .arg(tile->y())
                .arg(m_fixture.targetRow(k).size())
                .arg(before));
    return QStringLiteral("drop %1 of number %2 at (%3,%4)").arg(nameOf(tile)).arg(k).arg(to.x()).arg(to.y());
}

QString RandomPupil::typeRightTableFactorization()
{
    QList<int> factors = primeFactors(m_fixture.task().Ergebnis);
    // Shuffling with the dice's own generator keeps a run replayable from its seed. The order of
    // the factors, blanks around the sign and a loose sign at either end must not matter: for 6,
    // "*3 * 2" is right too.
    std::shuffle(factors.begin(), factors.end(), m_dice.generator());
    QString text = product(factors, m_dice.chance(30) ? QStringLiteral(" * ") : QStringLiteral("*"));
    if (m_dice.chance(20))
        text = u'*' + text;
    if (m_dice.chance(20))
        text += u'*';
    // A single factor is the result itself, so typing it may solve the task at once; then no tick
    // is demanded.
    const bool single = factors.size() == 1;
    enter(ui.ETab, text, ui.OvalButtonTabPruefen);
    if (ui.ITabRichtig->isHidden() &&
        !(single && m_fixture.solvedCount() == unsigned(m_fixture.taskNumber())))
        m_journal.fail(QStringLiteral("the right factorization %1 of %2 under the table got no tick")
                           .arg(text)
                           .arg(m_fixture.task().Ergebnis));
    return QStringLiteral("table check %1").arg(text);
}

QString RandomPupil::typeRightAnswer()
{
    if (!ui.EErgebnis->isVisible())
        return QStringLiteral("no answer entry");
    // Leading zeros must not spoil the answer: 6 may be typed as "006".
    const QString answer = QString(m_dice.pick(3), u'0') + QString::number(m_fixture.task().Ergebnis);
    enter(ui.EErgebnis, answer, ui.OvalButtonOk);
    return QStringLiteral("answer %1").arg(answer);
}

// Clicks an entry, replaces its text with `text` and confirms with Enter or with `button`.
void RandomPupil::enter(QWidget *entry, const QString &text, QWidget *button)
{
    m_fixture.click(entry);
    // Without this, text left by an earlier action would mix with the new one.
    selectAllAndDelete();
    // Qt's key codes for digits, signs and capital letters equal their character codes, hence
    // toUpper() for the key while the text keeps its case.
    for (const QChar ch : text)
        press(Qt::Key(ch.toUpper().unicode()), QString(ch));
    if (button && m_dice.chance(30))
        m_fixture.click(button);
    else
        pressEnter();
}
