#pragma once

#include "table/reveal.h"

#include <array>

// The table's stage within a task: empty, one or both numbers loaded, revealing (while its step runs
// from 0 to kRevealSteps), open once the reveal has ended, and closed with its task solved. A number
// is loaded once per task; the reveal starts only with both loaded and runs one step per tick. A step outside
// its stage is refused and changes nothing, whichever way it was reached.
class TableStage
{
  public:
    enum class Stage
    {
        Empty,
        Loading,
        Revealing,
        Open,
        Closed
    };

    Stage stage() const;
    bool isLoaded(int k) const { return m_loaded[k]; }
    bool bothLoaded() const { return m_loaded[0] && m_loaded[1]; }
    // The reveal's step, 0 when it starts and kRevealSteps at its end.
    int revealStep() const { return m_revealStep; }

    // Number k (0 or 1) is loaded; false where it is loaded already.
    [[nodiscard]] bool load(int k);
    // The reveal starts; false unless both numbers are loaded and it has not started yet.
    [[nodiscard]] bool startReveal();
    // One step of the reveal; false where no reveal runs.
    [[nodiscard]] bool tick();
    // The task is solved: nothing in the table acts until the next task starts it afresh.
    void close() { m_closed = true; }

  private:
    bool m_closed = false;
    std::array<bool, 2> m_loaded{};
    bool m_revealStarted = false;
    int m_revealStep = 0;
};
