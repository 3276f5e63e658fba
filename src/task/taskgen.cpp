/*
 * Draws the numbers of a ggT or kgV task and computes its result. ZufallsZahl multiplies factors
 * from PrimTabelle; the index it leaves in GemeinsamerIndex for the first number becomes the
 * second number's first factor, so the two always share one.
 */
#include "taskgen.h"

// Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, which gives 6.
int GgT(int a, int b)
{
    while (b != 0) {
        const int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

int ZufallsZahl(const RandomSource &random, bool FuerGgT, bool ZweiteZahl, int &GemeinsamerIndex)
{
    for (;;) {
        const int anzahl = FuerGgT ? random(5) + 3 : random(3) + 2;
        int produkt = 1;
        int anzahlAb7 = 0;
        int anzahlGross = 0;
        bool gemeinsamGewaehlt = false;
        bool grossGezogen = false;
        int index = 0;
        for (int f = 0; f < anzahl; ++f) {
            if (anzahlAb7 > 1 || anzahlGross == 1)
                index = random(3);
            else if (anzahlAb7 == 1)
                index = random(4);
            else
                index = random(6);
            // Replaces an index already drawn; skipping that draw would shift the random sequence.
            if (ZweiteZahl && f == 0)
                index = GemeinsamerIndex;
            if (index >= 3)
                ++anzahlAb7;
            const bool gross = FuerGgT ? index >= 4 : index >= 3;
            if (gross) {
                ++anzahlGross;
                grossGezogen = true;
                if (!ZweiteZahl && !gemeinsamGewaehlt) {
                    GemeinsamerIndex = index;
                    gemeinsamGewaehlt = true;
                }
            }
            produkt *= PrimTabelle[std::size_t(index)];
        }
        // Without a large factor the last one drawn is shared.
        if (!ZweiteZahl && !grossGezogen)
            GemeinsamerIndex = index;
        if (produkt < 1000)
            return produkt;
    }
}

Task drawTask(const RandomSource &random)
{
    Task task;
    task.IstGgT = random(3) != 2;
    for (;;) {
        int gemeinsamerIndex = 0;
        task.Zahlen[0] = ZufallsZahl(random, task.IstGgT, false, gemeinsamerIndex);
        do {
            task.Zahlen[1] = ZufallsZahl(random, task.IstGgT, true, gemeinsamerIndex);
        } while (task.Zahlen[1] == task.Zahlen[0]);
        const int ggt = GgT(task.Zahlen[0], task.Zahlen[1]);
        // Dividing first is exact and keeps the intermediate value small: 12 / 6 * 18 = 36.
        task.Ergebnis = task.IstGgT ? ggt : task.Zahlen[0] / ggt * task.Zahlen[1];
        // Rejects pairs where one number divides the other, such as 12 and 36.
        if (task.Ergebnis != task.Zahlen[0] && task.Ergebnis != task.Zahlen[1])
            return task;
    }
}
