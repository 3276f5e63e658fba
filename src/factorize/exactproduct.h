#pragma once

#include <cstdint>

// The product of any number of signed 32-bit factors, kept exactly enough to tell whether it
// equals a given positive number: once its size passes every 32-bit value it only grows.
class ExactProduct
{
  public:
    void multiply(std::int32_t factor);
    bool equals(std::int64_t number) const;

  private:
    std::uint64_t m_magnitude = 1; // saturates just above kBeyond
    bool m_negative = false;
    static constexpr std::uint64_t kBeyond = std::uint64_t(1) << 32;
};
