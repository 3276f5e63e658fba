#pragma once

class QWidget;
class TShape;

// One slalom gate: two posts and the banner between them, in blue or red.
class TTor
{
  public:
    TTor(QWidget *board, int x, int y, bool red);

    TShape *StangeLinks;
    TShape *StangeRechts;
    TShape *Fahne;
};
