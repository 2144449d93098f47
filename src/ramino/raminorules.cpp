#include "ramino/raminorules.h"

#include <cstdlib>

namespace ramino {

bool isMeld(std::int16_t a, std::int16_t b, std::int16_t d, std::int16_t s, std::int16_t t, std::int16_t u) {
  const bool oneSuit = s == t && s == u;
  const bool set = a == b && a == d;
  // Three distinct ranks x < y < z give 2(z - x): 4 exactly when they follow each other.
  const bool run = oneSuit && std::abs(d - b) + std::abs(d - a) + std::abs(b - a) == 4;
  // Only 0, 11 and 12 (ace, queen, king) give the products 132 and 0.
  const bool aceHigh = oneSuit && a * b + a * d + b * d == 132 && a * b * d == 0;
  return set || run || aceHigh;
}

bool isComputerSet(std::int16_t a, std::int16_t b, std::int16_t c) { return a == c && a == b; }

bool isComputerRun(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t sa, std::int16_t sb, std::int16_t sc) {
  return sa == sc && sa == sb && std::abs(a - c) + std::abs(a - b) + std::abs(b - c) == 4;
}

}  // namespace ramino
