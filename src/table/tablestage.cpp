/*
 * Derives the stage from the flags and the reveal step instead of storing it, so the two cannot
 * disagree.
 */
#include "table/tablestage.h"

TableStage::Stage TableStage::stage() const
{
    if (m_closed)
        return Stage::Closed;
    if (m_revealStarted)
        return m_revealStep < kRevealSteps ? Stage::Revealing : Stage::Open;
    return m_loaded[0] || m_loaded[1] ? Stage::Loading : Stage::Empty;
}

bool TableStage::load(int k)
{
    if (m_closed || m_loaded[k])
        return false;
    m_loaded[k] = true;
    return true;
}

bool TableStage::startReveal()
{
    if (m_closed || !bothLoaded() || m_revealStarted)
        return false;
    m_revealStarted = true;
    m_revealStep = 0;
    return true;
}

bool TableStage::tick()
{
    if (stage() != Stage::Revealing)
        return false;
    // The hundredth tick reaches kRevealSteps; stage() then gives Open and further ticks are
    // refused.
    ++m_revealStep;
    return true;
}
