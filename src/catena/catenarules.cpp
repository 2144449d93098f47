/*
 * Counts the links between neighbouring chain tiles, and adds 16-bit counters, clamping each sum.
 */
#include "catena/catenarules.h"

#include <algorithm>
#include <limits>

namespace catena {

int countLinks(const Values& left, const Values& right) {
  int links = 0;
  for (std::size_t p = 1; p < kChain; ++p)
    if (right[p] == left[p + 1]) ++links;
  return links;
}

std::int16_t add16(int a, int b) {
  // The sum is taken in int first, so 32760 plus 10 gives 32767 and does not wrap.
  return std::int16_t(
      std::clamp(a + b, int(std::numeric_limits<std::int16_t>::min()), int(std::numeric_limits<std::int16_t>::max())));
}

}  // namespace catena
