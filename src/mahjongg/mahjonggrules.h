#pragma once
// The board of the Mahjongg solitaire without its window: where each tile lies, which
// tile is free to be taken, and which kind the deal puts on each place.
//
// Board index k runs from 1 to 120: 1 to 80 the lower layer (10 rows of 8), 81 to 120
// the upper layer (10 rows of 4, over columns 2 to 5 of the lower layer). Indexes 0 and
// 121 lie beyond the two ends of the board and always count as present.

#include <array>
#include <cstdint>
#include <functional>

#include "common/colour.h"

namespace mahjongg {

constexpr int kTiles = 120;
constexpr int kLowerTiles = 80;
constexpr int kKinds = 30;

// Back colours of a present tile.
constexpr vb::Colour kLowerIdle = 0x00D0D0D0;
constexpr vb::Colour kUpperIdle = 0x00FFFFFF;
constexpr vb::Colour kSelected = 0x000000FF;
constexpr vb::Colour kHinted = 0x0000FFFF;

struct Place {
  bool upper;  // layer
  int row;     // 0 to 9
  int column;  // 0 to 7 below, 0 to 3 above
  int left;    // twips inside the board
  int top;
};

// Where the tile at board index k (1 to 120) lies.
Place placeOf(int k);

bool isUpper(int k);

// The colour of an idle tile at board index k: it tells the layer.
vb::Colour layerColour(int k);

// True for the first and last tile of a row in its own layer.
bool rowEnd(int k);

// A tile is free when it ends its row or a row neighbour (k - 1 or k + 1) is removed.
// present(n) is asked only for n from 1 to 120. Covering is no part of the rule: the
// upper tiles lie over the lower ones and take the pointer's clicks.
bool isFreeTile(int k, const std::function<bool(int)>& present);

using PoolKinds = std::array<std::int16_t, kTiles>;
using Permutation = std::array<std::int16_t, kTiles>;
using BoardKinds = std::array<std::int16_t, kTiles + 1>;

// The kind of each of the 120 pool pictures: kinds 0 to 19 at j, j + 20, j + 40, j + 60,
// kinds 20 to 29 at 60 + kind, 70 + kind, 80 + kind, 90 + kind.
PoolKinds poolKinds();

// The deal's placement: board index i + 1 takes pool picture mismah[i], so its kind
// is figmah[mismah[i]]. Element 0 is unused.
BoardKinds placeKinds(const PoolKinds& figmah, const Permutation& mismah);

}  // namespace mahjongg
