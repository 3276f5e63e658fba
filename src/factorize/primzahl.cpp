#include "primzahl.h"

bool Primzahl(std::int64_t n)
{
    if (n < 2)
        return false;
    // Trial division up to the square root gives the same verdict as trying every divisor up to n / 2,
    // and stays quick for any 32-bit factor a pupil may paste.
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}
