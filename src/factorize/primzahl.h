/*
 * Tells whether a whole number is prime; numbers below 2, negative ones included, are not.
 */
#pragma once

#include <cstdint>

bool Primzahl(std::int64_t n);
