/*
 * Divides out each p from 2 upward: 12 gives "2*2*3", 1 gives "".
 */
#include "support/factorization.h"

#include <QStringList>

QString primeFactorization(int n)
{
    QStringList factors;
    for (int p = 2; n > 1; ++p) {
        for (; n % p == 0; n /= p)
            factors << QString::number(p);
    }
    return factors.join(u'*');
}
