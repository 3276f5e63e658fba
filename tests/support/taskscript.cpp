/*
 * Turns a wanted task into the list of random draws that produces it, then proves the list by
 * running drawTask() on it. Any mismatch aborts, so a returned list has posed exactly that task.
 */
#include "support/taskscript.h"

#include "task/taskgen.h"

#include <QString>
#include <algorithm>

namespace {
QString describe(bool ggT, int a, int b)
{
    return QStringLiteral("%1(%2;%3)").arg(ggT ? QStringLiteral("ggT") : QStringLiteral("kgV")).arg(a).arg(b);
}

int product(const QList<int> &primes)
{
    int p = 1;
    for (int prime : primes)
        p *= prime;
    return p;
}
} // namespace

QList<int> taskScript(bool ggT, const QList<int> &primes0, const QList<int> &primes1)
{
    // The kind, then per number how many factors there are beyond the fewest, and each factor's index.
    const int fewestFactors = ggT ? 3 : 2;
    QList<int> draws{ggT ? 0 : 2};
    for (const QList<int> &primes : {primes0, primes1}) {
        // Three factors in a ggT task give 0, four give 1. Too few give a negative draw, which the
        // range check below rejects.
        draws << int(primes.size()) - fewestFactors;
        for (int prime : primes) {
            const auto found = std::find(PrimTabelle.begin(), PrimTabelle.end(), prime);
            if (found == PrimTabelle.end())
                qFatal("taskScript: %d is not a prime the tasks are made of", prime);
            draws << int(found - PrimTabelle.begin());
        }
    }

    const QString wanted = describe(ggT, product(primes0), product(primes1));
    // The replay uses up a copy, as the full list is what the caller gets.
    QList<int> left = draws;
    const Task task = drawTask([&](int n) {
        if (left.isEmpty())
            qFatal("taskScript: %s needs more draws", qPrintable(wanted));
        const int draw = left.takeFirst();
        if (draw < 0 || draw >= n)
            qFatal("taskScript: %s cannot be drawn in this order (draw %d of 0..%d)", qPrintable(wanted),
                   draw, n - 1);
        return draw;
    });
    const QString drawn = describe(task.IstGgT, task.Zahlen[0], task.Zahlen[1]);
    // Leftover draws count as a failure even if the numbers match, since they would spill into
    // whatever is drawn next.
    if (drawn != wanted || !left.isEmpty())
        qFatal("taskScript: the draws for %s pose %s", qPrintable(wanted), qPrintable(drawn));
    return draws;
}
