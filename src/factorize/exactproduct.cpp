#include "exactproduct.h"

void ExactProduct::multiply(std::int32_t factor)
{
    if (factor < 0)
        m_negative = !m_negative;
    const std::uint64_t size = factor < 0 ? std::uint64_t(-std::int64_t(factor)) : std::uint64_t(factor);
    // The saturated size (at most 2^32 + 1) times a factor size (at most 2^31) stays below 2^64.
    m_magnitude *= size;
    if (m_magnitude > kBeyond)
        m_magnitude = kBeyond + 1;
}

bool ExactProduct::equals(std::int64_t number) const
{
    if (m_magnitude > kBeyond)
        return false;
    const std::int64_t value = m_negative ? -std::int64_t(m_magnitude) : std::int64_t(m_magnitude);
    return value == number;
}
