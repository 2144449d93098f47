/*
 * Lays out the two-layer board by index (1 to 120), tells whether a tile is free, and turns a
 * deal's permutation of the pool into the kind on each place.
 */
#include "mahjongg/mahjonggrules.h"

namespace mahjongg {

Place placeOf(int k) {
  if (k <= kLowerTiles) {
    const int row = (k - 1) / 8, column = (k - 1) % 8;
    // k = 10 gives row 1, column 1, left 1440, top 960.
    return {false, row, column, 600 + 840 * column, 480 + 480 * row};
  }
  // Upper indexes restart from 81: k = 81 gives row 0, column 0, left 2280, which lies over lower
  // column 2.
  const int row = (k - 81) / 4, column = (k - 81) % 4;
  return {true, row, column, 2280 + 840 * column, 480 + 480 * row};
}

bool isUpper(int k) { return k > kLowerTiles; }

vb::Colour layerColour(int k) { return isUpper(k) ? kUpperIdle : kLowerIdle; }

bool rowEnd(int k) {
  if (isUpper(k)) return k % 4 == 1 || k % 4 == 0;
  return k % 8 == 1 || k % 8 == 0;
}

bool isFreeTile(int k, const std::function<bool(int)>& present) {
  auto removed = [&present](int n) { return n >= 1 && n <= kTiles && !present(n); };
  return rowEnd(k) || removed(k + 1) || removed(k - 1);
}

PoolKinds poolKinds() {
  PoolKinds figmah{};
  for (int i = 0; i <= 19; ++i) {
    figmah[i] = std::int16_t(i);
    figmah[i + 20] = std::int16_t(i);
    figmah[i + 40] = std::int16_t(i);
    figmah[i + 60] = std::int16_t(i);
  }
  // Kinds 0 to 19 fill pool 0 to 79, and kinds 20 to 29 fill 80 to 119, so each kind has four
  // pictures.
  for (int i = 20; i <= 29; ++i) {
    figmah[i + 60] = std::int16_t(i);
    figmah[i + 70] = std::int16_t(i);
    figmah[i + 80] = std::int16_t(i);
    figmah[i + 90] = std::int16_t(i);
  }
  return figmah;
}

BoardKinds placeKinds(const PoolKinds& figmah, const Permutation& mismah) {
  BoardKinds tipmah{};
  for (int i = 0; i < kTiles; ++i) tipmah[i + 1] = figmah[mismah[i]];
  return tipmah;
}

}  // namespace mahjongg
