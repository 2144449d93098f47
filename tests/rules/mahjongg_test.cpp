// The board without the window: geometry, the free-tile rule, the pool and the placement.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/random.h"
#include "mahjongg/mahjonggrules.h"

using namespace mahjongg;

namespace {

// Tiles 1 to 80 fill a lower layer of 10 rows by 8 columns, and 81 to 120 fill an upper layer of
// 10 rows by 4, row by row. Columns step 840 apart, from 600 below and 2280 above, and rows step
// 480 apart from 480. Tile 43 is row 5, column 2, so left is 600 + 2 × 840 = 2280 and top is 480 +
// 5 × 480 = 2880.
TEST(MahjonggBoard, PlacesTilesInTwoLayers) {
  struct Case {
    int k;
    Place place;
  };
  const Case cases[] = {
      {1, {false, 0, 0, 600, 480}},    {8, {false, 0, 7, 6480, 480}},   {9, {false, 1, 0, 600, 960}},
      {43, {false, 5, 2, 2280, 2880}}, {80, {false, 9, 7, 6480, 4800}}, {81, {true, 0, 0, 2280, 480}},
      {84, {true, 0, 3, 4800, 480}},   {86, {true, 1, 1, 3120, 960}},   {120, {true, 9, 3, 4800, 4800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const Place p = placeOf(c.k);
    EXPECT_EQ(p.upper, c.place.upper);
    EXPECT_EQ(p.row, c.place.row);
    EXPECT_EQ(p.column, c.place.column);
    EXPECT_EQ(p.left, c.place.left);
    EXPECT_EQ(p.top, c.place.top);
  }
}

TEST(MahjonggBoard, UpperTilesLieExactlyOverLowerColumnsTwoToFive) {
  for (int k = 81; k <= 120; ++k) {
    const Place up = placeOf(k);
    // Upper row r, column c lies over lower tile 1 + 8r + c + 2, which is column c + 2, so upper
    // columns 0 to 3 cover lower columns 2 to 5.
    const Place below = placeOf(1 + 8 * up.row + up.column + 2);
    EXPECT_EQ(up.left, below.left) << k;
    EXPECT_EQ(up.top, below.top) << k;
  }
}

// The board with the given tiles removed.
struct Board {
  // Tiles taken off; every other tile counts as present.
  std::set<int> removed;
  bool present(int k) const { return removed.count(k) == 0; }
};

// In these cases a tile at either end of its row is free, and an inner tile is freed only by a
// missing left or right neighbour in its row. Removing tiles in other rows or in the other layer,
// even the one above it, leaves it blocked.
TEST(MahjonggFreeTile, RowEndsAndRemovedRowNeighbours) {
  struct Case {
    const char* what;
    int k;
    std::set<int> removed;
    bool free;
  };
  const Case cases[] = {
      {"lower column 0", 9, {}, true},
      {"lower column 7", 16, {}, true},
      {"first tile of the board", 1, {}, true},
      {"last lower tile", 80, {}, true},
      {"lower column 1, all present", 10, {}, false},
      {"lower column 1, left neighbour gone", 10, {9}, true},
      {"lower column 1, right neighbour gone", 10, {11}, true},
      {"lower column 6, right neighbour gone", 15, {16}, true},
      {"lower inner tile, tiles above and below gone", 12, {4, 20}, false},
      {"lower inner tile, upper tile over it gone", 12, {86}, false},
      {"lower inner tile, upper neighbours gone", 12, {85, 86, 87}, false},
      {"upper column 0", 85, {}, true},
      {"upper column 3", 88, {}, true},
      {"last tile of the board", 120, {}, true},
      {"upper column 1, all present", 86, {}, false},
      {"upper column 2, all present", 87, {}, false},
      {"upper column 1, left neighbour gone", 86, {85}, true},
      {"upper column 2, right neighbour gone", 87, {88}, true},
      {"upper column 1, lower tiles beneath and beside gone", 86, {11, 12, 13}, false},
      {"upper inner tile, tiles above and below gone", 90, {86, 94}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Board board{c.removed};
    EXPECT_EQ(isFreeTile(c.k, [&board](int n) { return board.present(n); }), c.free);
  }
}

TEST(MahjonggFreeTile, TheNeighboursBeyondTheBoardEndsAreNeverAsked) {
  // The first and last tiles end their rows and are free without asking anything;
  // their inner neighbours ask only for tiles on the board, never for 0 or 121.
  struct Case {
    int k;
    bool free;
  };
  for (Case c : {Case{1, true}, Case{2, false}, Case{119, false}, Case{120, true}}) {
    SCOPED_TRACE(c.k);
    std::vector<int> asked;
    const bool free = isFreeTile(c.k, [&asked](int n) {
      asked.push_back(n);
      return true;
    });
    EXPECT_EQ(free, c.free);
    if (c.free) EXPECT_TRUE(asked.empty());
    for (int n : asked) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 120);
    }
  }
}

// The first 80 pool pictures cycle through kinds 0 to 19 and the last 40 through kinds 20 to 29,
// so 80 / 20 and 40 / 10 both give four of each kind.
TEST(MahjonggPool, EveryKindHasFourPoolPictures) {
  const PoolKinds figmah = poolKinds();
  std::vector<int> count(kKinds, 0);
  for (int j = 0; j < kTiles; ++j) {
    const int expected = j < 80 ? j % 20 : 20 + (j - 80) % 10;
    EXPECT_EQ(figmah[j], expected) << j;
    ++count[figmah[j]];
  }
  for (int kind = 0; kind < kKinds; ++kind) EXPECT_EQ(count[kind], 4) << kind;
}

TEST(MahjonggPool, PlacementFollowsThePermutation) {
  const PoolKinds figmah = poolKinds();
  // Board tile k takes the pool kind at index permutation[k - 1]. With the identity, tile 81 gets
  // figmah[80] = 20; reversed, tile 1 gets figmah[119] = 20 + 39 mod 10 = 29.
  Permutation identity{}, reversed{};
  for (int i = 0; i < kTiles; ++i) {
    identity[i] = std::int16_t(i);
    reversed[i] = std::int16_t(kTiles - 1 - i);
  }
  const BoardKinds straight = placeKinds(figmah, identity);
  const BoardKinds backwards = placeKinds(figmah, reversed);
  for (int k = 1; k <= kTiles; ++k) {
    EXPECT_EQ(straight[k], figmah[k - 1]) << k;
    EXPECT_EQ(backwards[k], figmah[kTiles - k]) << k;
  }
  EXPECT_EQ(straight[81], 20);
  EXPECT_EQ(backwards[1], 29);
}

// Placement only reorders the pool, so any permutation keeps four tiles of each kind.
TEST(MahjonggPool, AnyShuffledPlacementHasEachKindOnFourTiles) {
  vb::Random random;
  for (int round = 0; round < 20; ++round) {
    const std::vector<int> drawn = vb::shuffle(random, kTiles, kTiles);
    Permutation mismah{};
    for (int i = 0; i < kTiles; ++i) mismah[i] = std::int16_t(drawn[i]);
    const BoardKinds tipmah = placeKinds(poolKinds(), mismah);
    std::vector<int> count(kKinds, 0);
    for (int k = 1; k <= kTiles; ++k) ++count[tipmah[k]];
    for (int kind = 0; kind < kKinds; ++kind) ASSERT_EQ(count[kind], 4) << kind;
  }
}

}  // namespace
