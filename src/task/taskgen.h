#pragma once

#include "widgets/randomsource.h"

#include <array>

constexpr std::array<int, 6> PrimTabelle = {2, 3, 5, 7, 11, 13};

int GgT(int a, int b);

// A random product of primes from PrimTabelle below 1000. A number for a ggT task has 3 to 7 factors,
// one for a kgV task 2 to 4, with few factors of 7 and more. The first number of a task chooses the
// prime both numbers share and writes its index; the second number starts with that prime.
int ZufallsZahl(const RandomSource &random, bool FuerGgT, bool ZweiteZahl, int &GemeinsamerIndex);

struct Task
{
    bool IstGgT = true;
    std::array<int, 2> Zahlen{};
    int Ergebnis = 0;
};

// Draws a task whose two numbers differ, share a prime and neither of which divides the other.
Task drawTask(const RandomSource &random);
