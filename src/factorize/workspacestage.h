#pragma once

// The workspace's stage: closed, or open for number k (0 or 1) at row r (0 to kLastWorkspaceRow),
// where the row is either being entered or accepted. Only an entered row can be checked; only an
// accepted row can be refined ("weiter zerlegen") or finished ("fertig"). A step outside its stage is
// refused and changes nothing, whichever way it was reached.
constexpr int kLastWorkspaceRow = 4;

class WorkspaceStage
{
  public:
    bool isOpen() const { return m_open; }
    // The number open, or opened last.
    int number() const { return m_number; }
    int row() const { return m_row; }
    bool rowAccepted() const { return m_open && m_rowAccepted; }

    bool canCheckRow() const { return m_open && !m_rowAccepted; }
    bool canFinish() const { return rowAccepted(); }

    // Opens the workspace for number k at its first row.
    void open(int k);
    // The row being entered is right; false where no row is being entered.
    [[nodiscard]] bool acceptRow();
    enum class NextRow
    {
        Refused,
        Advanced,
        // All rows were in use: the entry stays on the last one and the rows above scroll up.
        Scrolled
    };
    // "weiter zerlegen": the next row is entered; refused where no row is accepted.
    [[nodiscard]] NextRow nextRow();
    void close() { m_open = false; }

  private:
    bool m_open = false;
    int m_number = 0;
    int m_row = 0;
    bool m_rowAccepted = false;
};
