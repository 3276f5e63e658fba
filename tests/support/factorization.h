#pragma once

#include <QString>

// The prime factors of n in ascending order, joined by "*": what a pupil types as the last row.
QString primeFactorization(int n);
