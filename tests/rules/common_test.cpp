/*
 * Checks the shared helpers: vb::shuffle drawing distinct numbers through a vb::Random source,
 * that source's scripted values and seeding, card rank and suit arithmetic, and where replacements
 * for marked cards come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "common/cards.h"
#include "common/random.h"

namespace {

// A count below n gives a partial draw; a count equal to n must be a full permutation of 0 to n -
// 1.
TEST(Shuffle, DrawsDistinctNumbersOfTheWantedCount) {
  vb::Random random;
  struct Case {
    int n, count;
  };
  for (Case c : {Case{52, 51}, Case{53, 5}, Case{28, 28}, Case{12, 12}, Case{120, 120}}) {
    std::vector<int> drawn = vb::shuffle(random, c.n, c.count);
    ASSERT_EQ(int(drawn.size()), c.count);
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << c.n;
    EXPECT_GE(sorted.front(), 0);
    EXPECT_LT(sorted.back(), c.n);
    if (c.count == c.n) {
      std::vector<int> all(std::size_t(c.n));
      std::iota(all.begin(), all.end(), 0);
      EXPECT_EQ(sorted, all);
    }
  }
}

// drawsFor turns the wanted numbers into values for a range of 52. shuffle skips a repeat and
// draws again, so seven scripted values yield four numbers and use the script up exactly.
TEST(Shuffle, AScriptGivesTheChosenDealAndTakenNumbersAreDrawnAgain) {
  // 7 is drawn twice and 3 three times: the repeats are rejected
  std::vector<double> values = vb::drawsFor({7, 3, 7, 3, 3, 0, 51}, 52);
  vb::Random random;
  random.script(values);
  EXPECT_EQ(vb::shuffle(random, 52, 4), (std::vector<int>{7, 3, 0, 51}));
  EXPECT_EQ(random.scriptLeft(), 0);
}

// After the two scripted draws the generator supplies the other ten, and the result is still a
// permutation.
TEST(Shuffle, WhenTheScriptRunsOutTheGeneratorCompletesTheDeal) {
  vb::Random random;
  random.script(vb::drawsFor({11, 4}, 12));
  std::vector<int> drawn = vb::shuffle(random, 12, 12);
  EXPECT_EQ(drawn[0], 11);
  EXPECT_EQ(drawn[1], 4);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(Random, EachSourceKeepsItsOwnScript) {
  vb::Random first, second;
  first.script({0.25, 0.5});
  second.script({0.75});
  EXPECT_EQ(second.rnd(), 0.75);
  EXPECT_EQ(first.rnd(), 0.25);
  first.randomize();  // seeding keeps what is left of the script
  EXPECT_EQ(first.rnd(), 0.5);
  EXPECT_EQ(first.scriptLeft(), 0);
  EXPECT_EQ(second.scriptLeft(), 0);
}

// Equal seeds give equal draws.
TEST(Random, ASeededSourceRepeatsWhateverTheClock) {
  vb::Random a(42), b(42);
  EXPECT_EQ(vb::shuffle(a, 52, 51), vb::shuffle(b, 52, 51));
  EXPECT_EQ(vb::shuffle(a, 120, 120), vb::shuffle(b, 120, 120));
}

TEST(Random, ValuesLieInTheHalfOpenUnitInterval) {
  vb::Random random;
  random.randomize();
  for (int i = 0; i < 10000; ++i) {
    const double v = random.rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

// The cases agree with rank = card mod 13 and suit = card / 13 + 1: 25 is rank 12, suit 2, and
// cardOf(12, 4) = 12 + 13 × 3 = 51.
TEST(Cards, RankAndSuit) {
  EXPECT_EQ(vb::cardRank(0), 0);
  EXPECT_EQ(vb::cardSuit(0), 1);
  EXPECT_EQ(vb::cardRank(25), 12);
  EXPECT_EQ(vb::cardSuit(25), 2);
  EXPECT_EQ(vb::cardRank(39), 0);
  EXPECT_EQ(vb::cardSuit(51), 4);
  EXPECT_EQ(vb::cardOf(12, 4), 51);
}

// Each marked slot takes the next deck index from left to right, starting from 5 by default or
// from the given start; unmarked slots get -1.
TEST(Cards, MarkedCardsTakeTheNextDeckPositionsLeftToRight) {
  using Marks = std::array<bool, 5>;
  using From = std::array<int, 5>;
  EXPECT_EQ(vb::replacementPositions(Marks{}), (From{-1, -1, -1, -1, -1}));
  EXPECT_EQ(vb::replacementPositions(Marks{false, true, false, true, false}), (From{-1, 5, -1, 6, -1}));
  EXPECT_EQ(vb::replacementPositions(Marks{true, true, true, true, true}), (From{5, 6, 7, 8, 9}));
  EXPECT_EQ(vb::replacementPositions(Marks{false, false, false, false, true}, 10), (From{-1, -1, -1, -1, 10}));
}

}  // namespace
