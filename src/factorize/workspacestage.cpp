/*
 * Moves the workspace from row to row; each step tests its condition before it changes a field.
 */
#include "factorize/workspacestage.h"

void WorkspaceStage::open(int k)
{
    m_open = true;
    m_number = k;
    m_row = 0;
    m_rowAccepted = false;
}

bool WorkspaceStage::acceptRow()
{
    if (!canCheckRow())
        return false;
    m_rowAccepted = true;
    return true;
}

WorkspaceStage::NextRow WorkspaceStage::nextRow()
{
    if (!rowAccepted())
        return NextRow::Refused;
    // Cleared before the row limit is tested, so the last row becomes enterable again after
    // scrolling too.
    m_rowAccepted = false;
    if (m_row == kLastWorkspaceRow)
        return NextRow::Scrolled;
    ++m_row;
    return NextRow::Advanced;
}
