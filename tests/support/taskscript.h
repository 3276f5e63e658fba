#pragma once

#include <QList>

// The random draws with which the program poses exactly this task: a ggT or a kgV task of two
// numbers, each given by its prime factors in the order they are drawn. The second number starts
// with the prime both share, the first number's first large prime (11 or 13 in a ggT task, 7 or more
// in a kgV task) or else its last one. Aborts when the draws would pose another task.
QList<int> taskScript(bool ggT, const QList<int> &primes0, const QList<int> &primes1);
