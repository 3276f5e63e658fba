#pragma once

#include <functional>

// A uniformly distributed whole number from 0 to n - 1.
using RandomSource = std::function<int(int n)>;
