/*
 * Interpolates the reveal's positions in integer hundredths: base 48, delta 80, step 1 gives 4880,
 * so 49.
 */
#include "reveal.h"

int revealPosition(int base, int delta, int t)
{
    const int hundredths = base * 100 + delta * t;
    int whole = hundredths / 100;
    const int rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return whole;
}
