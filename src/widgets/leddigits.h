#pragma once

#include <cstdint>
#include <string>

// Text shown by a seven-segment display with digitCount digits: zero-padded to exactly digitCount
// characters, held at the largest value that fits ("9999" for four digits).
// A negative value shows as zero: the exercise clock counts seconds and never goes below zero.
std::string ledDigits(long long value, int digitCount);

// Seven-segment pattern of a decimal digit, bit 0..6 = segment a..g
// (a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle).
// Any other character gives 0, a blank position.
std::uint8_t segmentsFor(char digit);
