// The steps of the workspace and of the table's reveal.
#include "factorize/primzahl.h"
#include "factorize/productcheck.h"
#include "run/runmodel.h"

#include <algorithm>

bool RunModel::canOpenWorkspace(int k) const
{
    // One workspace serves both numbers, so an open one blocks the other number too.
    return m_taskStage.takesAnswer() && !m_workspaceStage.isOpen() && !m_tableStage.isLoaded(k);
}

bool RunModel::tilesCanMove() const
{
    const TableStage::Stage stage = m_tableStage.stage();
    return stage == TableStage::Stage::Revealing || stage == TableStage::Stage::Open;
}

RunModel::Step RunModel::openWorkspace(int k)
{
    if (!canOpenWorkspace(k))
        return Step::Refused;
    m_workspaceStage.open(k);
    // The rows of the number opened before must not stand above the new one's.
    m_workspaceRows.clear();
    emit workspaceOpened();
    return Step::Taken;
}

RunModel::RowCheck RunModel::checkRow(const QString &text)
{
    const int k = m_workspaceStage.number();
    QList<std::int32_t> factors;
    // Reading fills only the local list, so a row refused below leaves the stored factors
    // untouched.
    const RowCheck check = readRow(text, m_task.Zahlen[k], factors);
    // Only the row being entered is checked; a right one is accepted by the same step.
    const bool taken = check.outcome == RowCheck::Outcome::Accepted ? m_workspaceStage.acceptRow()
                                                                    : m_workspaceStage.canCheckRow();
    // Hands the text back untrimmed, as the entry held it.
    if (!taken)
        return {RowCheck::Outcome::Refused, text, {}};
    // Returns before the factors are stored, so an empty entry keeps those of the row checked
    // earlier.
    if (check.outcome == RowCheck::Outcome::Empty)
        return check;
    // The factors are those of the row checked last, right or wrong.
    m_factors[k] = factors;
    if (check.outcome == RowCheck::Outcome::Accepted) {
        m_workspaceRows.append(check.trimmedText);
        emit rowAccepted();
    }
    return check;
}

RunModel::RowCheck RunModel::readRow(const QString &text, std::int32_t number, QList<std::int32_t> &factors)
{
    if (text.isEmpty())
        return {RowCheck::Outcome::Empty, text, {}};
    const ProductCheck check = checkProduct(text, ProductEntry::WorkspaceRow);
    // A row longer than the factor list could never be loaded and is refused before any piece is read.
    if (check.pieces.size() > kMaxFaktoren)
        return {RowCheck::Outcome::Wrong, check.trimmedText, {}};
    // Holds the values up to the first unreadable piece: "3*a" leaves just 3.
    factors = QList<std::int32_t>(check.values.begin(), check.values.end());
    if (check.unreadablePiece)
        return {RowCheck::Outcome::Unreadable, check.trimmedText, *check.unreadablePiece};
    // For the number 12, "*3*4*" is trimmed to "3*4" and accepted, while "3*5" gives 15 and is
    // wrong.
    if (!check.product.equals(number))
        return {RowCheck::Outcome::Wrong, check.trimmedText, {}};
    return {RowCheck::Outcome::Accepted, check.trimmedText, {}};
}

WorkspaceStage::NextRow RunModel::nextRow()
{
    if (!m_workspaceStage.rowAccepted())
        return WorkspaceStage::NextRow::Refused;
    return openNextRow();
}

WorkspaceStage::NextRow RunModel::openNextRow()
{
    const WorkspaceStage::NextRow next = m_workspaceStage.nextRow();
    // The stage stays on its last row, so the oldest text has to go to make room for the next
    // accepted one.
    if (next == WorkspaceStage::NextRow::Scrolled)
        m_workspaceRows.removeFirst();
    emit rowOpened();
    return next;
}

RunModel::Finish RunModel::finishFactorization()
{
    if (!m_workspaceStage.canFinish())
        return Finish::Refused;
    const int k = m_workspaceStage.number();
    // These are the accepted row's factors, because no further row can be checked until the next
    // one is opened. For 12, "3*4" fails here on the 4, and "2*2*3" passes.
    if (!std::all_of(m_factors[k].begin(), m_factors[k].end(), Primzahl)) {
        emit factorsNotPrime();
        // Ends the acceptance, so the pupil can go on splitting the factors in a new row.
        openNextRow();
        return Finish::NotPrime;
    }
    // Asked before tiles or workspace change, so a refusal leaves both as they were.
    if (!m_tableStage.load(k))
        return Finish::Refused;
    m_tiles.load(k, m_factors[k]);
    m_workspaceStage.close();
    // Started before any signal goes out, so receivers of the first one already see the final
    // stage; the result is kept to announce the reveal last.
    const bool revealing = m_tableStage.startReveal();
    emit factorizationLoaded(k);
    emit workspaceClosed();
    if (revealing)
        emit revealStarted();
    return Finish::Loaded;
}

RunModel::Step RunModel::revealTick()
{
    return m_tableStage.tick() ? Step::Taken : Step::Refused;
}
