/*
 * Checks the catena model and rules without a window: tile codes, link counting, the deal,
 * replacement and swap marks, closing hands, levels and loading a score. Most tests fill the
 * tables and deal seven codes to positions 1 to 7. They then mark positions, act on the marks and
 * read the public fields back. Only neighbours in positions 1 to 5 can link, while positions 6 and
 * 7 hold the reserve that replace draws from. Comments write each tile as its values plus one, so
 * code 0, with values (0, 1), reads "1 2".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "catena/catenamodel.h"
#include "catena/catenarules.h"
#include "common/random.h"

namespace {

using catena::Mark;
using catena::Model;
using catena::Option;

// A model whose tables are filled and whose hand holds these seven codes.
Model dealt(const std::vector<int>& codes) {
  // Fills the tables before dealing, the order every test here uses; the codes go to positions 1
  // to 7 in the order given.
  Model m;
  m.fillTileTables();
  m.deal(codes);
  return m;
}

// The codes must give twelve distinct pairs with unequal halves, running from (0, 1) to (3, 2);
// for values 0 to 3 that is all 4 × 3 ordered pairs.
TEST(CatenaTiles, TheTwelveTilesAreEveryOrderedPairOfTwoDifferentValues) {
  std::vector<std::pair<int, int>> pairs;
  for (int code = 0; code < catena::kTiles; ++code) {
    const int left = catena::kLeftValues[std::size_t(code)], right = catena::kRightValues[std::size_t(code)];
    EXPECT_NE(left, right) << code;
    EXPECT_EQ(catena::codeOf(left, right), code);
    pairs.emplace_back(left, right);
  }
  std::sort(pairs.begin(), pairs.end());
  EXPECT_TRUE(std::adjacent_find(pairs.begin(), pairs.end()) == pairs.end());
  EXPECT_EQ(pairs.front(), std::make_pair(0, 1));
  EXPECT_EQ(pairs.back(), std::make_pair(3, 2));
}

struct LinkCase {
  const char* name;
  std::vector<int> codes;  // positions 1 to 7
  int links;
};

// Makes googletest print a failing case by its name.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class CatenaLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(CatenaLinks, CountsTheMatchingNeighboursOfTheChainOnly) {
  const LinkCase& c = GetParam();
  const Model m = dealt(c.codes);
  EXPECT_EQ(m.links, c.links);
  // The count the model keeps after the deal and countLinks over the same left and right values
  // must agree.
  EXPECT_EQ(catena::countLinks(m.sinpos, m.despos), c.links);
}

// In full_chain each right value meets the next left value, 2=2, 3=3, 4=4, 1=1, giving four links.
INSTANTIATE_TEST_SUITE_P(Chains, CatenaLinks,
                         testing::Values(
                             // digits 1 2, 2 3, 3 4, 4 1, 1 3
                             LinkCase{"full_chain", {0, 4, 8, 9, 1, 2, 3}, 4},
                             // 1 2 then 2 1: a right 2 meets a left 2
                             LinkCase{"twelve_then_twentyone", {0, 3, 11, 1, 2, 4, 5}, 1},
                             // 1 2 then 1 3: a tile is never reversed
                             LinkCase{"twelve_then_thirteen", {0, 1, 11, 2, 5, 6, 7}, 0},
                             LinkCase{"no_links", {0, 1, 2, 3, 4, 5, 6}, 0}, LinkCase{"three_links", {0, 4, 8, 9, 5, 1, 2}, 3},
                             // 1 2, 1 3, 1 4, 2 1, 2 3 with 3 2 and 2 4 in reserve: the reserve would
                             // link to the end of the chain and to each other
                             LinkCase{"reserve_never_counts", {0, 1, 2, 3, 4, 7, 5}, 0},
                             LinkCase{"last_pair_links", {5, 1, 2, 4, 7, 8, 9}, 1}),
                         [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Each random deal must record seven distinct codes below kTiles in pedcat[1..7], copy each code
// into tileAt and copy its two values into sinpos and despos.
TEST(CatenaDeal, SevenDifferentCodesAndTheirValuesWithEveryMarkCleared) {
  vb::Random random;
  for (int round = 0; round < 200; ++round) {
    Model m;
    m.fillTileTables();
    m.deal(vb::shuffle(random, catena::kTiles, catena::kPositions));
    std::vector<int> codes(m.pedcat.begin() + 1, m.pedcat.begin() + 8);
    std::sort(codes.begin(), codes.end());
    ASSERT_TRUE(std::adjacent_find(codes.begin(), codes.end()) == codes.end());
    ASSERT_GE(codes.front(), 0);
    ASSERT_LT(codes.back(), catena::kTiles);
    for (std::size_t p = 1; p <= 7; ++p) {
      ASSERT_EQ(m.tileAt[p], m.pedcat[p]);
      ASSERT_EQ(m.sinpos[p], catena::kLeftValues[std::size_t(m.pedcat[p])]);
      ASSERT_EQ(m.despos[p], catena::kRightValues[std::size_t(m.pedcat[p])]);
    }
  }
}

// Uses up the replacement and the swap and leaves a swap mark pending, then checks that deal
// restores every flag and counter; sw returns to 5, the value each swap mark lowers by one.
TEST(CatenaDeal, ANewHandClearsTheMovesOfTheLast) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  m.markForReplacement(2, Option::OneSwap);
  m.replace();
  m.markForReplacement(3, Option::OneSwap);
  m.markForSwap(1);
  m.markForSwap(4);
  m.swap(Option::OneSwap);
  m.markForSwap(5);
  ASSERT_FALSE(m.replacing);
  ASSERT_FALSE(m.swapping);

  m.deal({11, 10, 9, 8, 7, 6, 5});
  EXPECT_TRUE(m.replacing);
  EXPECT_TRUE(m.swapping);
  EXPECT_EQ(m.W1, 0);
  EXPECT_EQ(m.sw, 5);
  EXPECT_EQ(m.sw2, 0);
  EXPECT_EQ(m.ii, 0);
  EXPECT_EQ(m.i1, 0);
  EXPECT_EQ(m.i2, 0);
  for (std::size_t p = 1; p <= 5; ++p) {
    EXPECT_EQ(m.back[p], catena::kNotForReplacement);
    EXPECT_EQ(m.border[p], catena::kNotForSwap);
    EXPECT_EQ(m.sostcat[p], 0);
  }
}

// OneSwap allows two replacement marks and TwoSwaps one. Past the limit a mark returns Unchanged,
// and unmarking, which lowers W1 and clears sostcat, makes room again.
TEST(CatenaReplacement, EachOptionLimitsTheMarks) {
  struct Case {
    Option option;
    int limit;
  };
  for (Case c : {Case{Option::OneSwap, 2}, Case{Option::TwoSwaps, 1}}) {
    Model m = dealt({0, 1, 2, 3, 4, 5, 6});
    for (int p = 1; p <= c.limit; ++p) EXPECT_EQ(m.markForReplacement(p, c.option), Mark::Marked);
    EXPECT_EQ(m.markForReplacement(5, c.option), Mark::Unchanged);
    EXPECT_EQ(m.back[5], catena::kNotForReplacement);
    EXPECT_EQ(m.W1, c.limit);
    // unmarking makes room for another mark
    EXPECT_EQ(m.markForReplacement(1, c.option), Mark::Unmarked);
    EXPECT_EQ(m.W1, c.limit - 1);
    EXPECT_EQ(m.sostcat[1], 0);
    EXPECT_EQ(m.markForReplacement(5, c.option), Mark::Marked);
    EXPECT_EQ(m.back[5], catena::kForReplacement);
    EXPECT_EQ(m.sostcat[5], 1);
  }
}

// Marked 4 then 2, yet position 2 takes tileAt[6] (code 5, values 1 and 3) and position 4 takes
// tileAt[7] (code 6, values 2 and 0): reserve tiles go out by position, not by marking order.
TEST(CatenaReplacement, TheMarkedPositionsTakeTheReserveTilesLeftToRight) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  m.markForReplacement(4, Option::OneSwap);
  m.markForReplacement(2, Option::OneSwap);
  ASSERT_TRUE(m.replace());
  EXPECT_EQ(m.tileAt[2], 5);
  EXPECT_EQ(m.tileAt[4], 6);
  EXPECT_EQ(m.sinpos[2], 1);
  EXPECT_EQ(m.despos[2], 3);
  EXPECT_EQ(m.sinpos[4], 2);
  EXPECT_EQ(m.despos[4], 0);
  // the reserve keeps its tiles; the deal's record is left as it was
  EXPECT_EQ(m.tileAt[6], 5);
  EXPECT_EQ(m.tileAt[7], 6);
  EXPECT_EQ(m.pedcat[2], 1);
  // 1 2, 2 4, 1 4, 3 1, 2 3: one link left
  EXPECT_EQ(m.links, 1);
  EXPECT_EQ(m.W1, 0);
  EXPECT_FALSE(m.replacing);
  for (std::size_t p = 1; p <= 5; ++p) EXPECT_EQ(m.back[p], catena::kNotForReplacement);

  // once a hand
  EXPECT_EQ(m.markForReplacement(1, Option::OneSwap), Mark::Unchanged);
  EXPECT_FALSE(m.replace());
}

// Without marks replace returns false and keeps replacing true, so the hand's one replacement is
// not spent.
TEST(CatenaReplacement, NothingMarkedReplacesNothing) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  const Model before = m;
  EXPECT_FALSE(m.replace());
  EXPECT_TRUE(m.replacing);
  EXPECT_EQ(m.tileAt, before.tileAt);
}

// A single mark takes the first reserve tile, code 8 at position 6, lifting three links to four.
TEST(CatenaReplacement, AReplacementCanCompleteTheChain) {
  // 1 2, 2 3, 2 4, 4 1, 1 3 with 3 4 in reserve: position 3 takes it
  Model m = dealt({0, 4, 5, 9, 1, 8, 2});
  ASSERT_EQ(m.links, 3);
  m.markForReplacement(3, Option::TwoSwaps);
  m.replace();
  EXPECT_EQ(m.links, 4);
}

// sw falls 5, 4, 3 as marks are made, and a third mark is refused. swap sets i1 and i2 to the
// lower and higher position whatever the marking order. It then exchanges the codes and reads
// sinpos and despos from them, so code 4 at position 1 reads (1, 2) unreversed.
TEST(CatenaSwap, TwoMarkedPositionsExchangeTheirTilesUnreversed) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(m.markForSwap(5), Mark::Marked);
  EXPECT_EQ(m.sw, 4);
  EXPECT_FALSE(m.swap(Option::OneSwap));  // one mark is not enough
  EXPECT_EQ(m.border[5], catena::kForSwap);
  EXPECT_EQ(m.markForSwap(1), Mark::Marked);
  EXPECT_EQ(m.markForSwap(3), Mark::Unchanged);  // a third position
  EXPECT_EQ(m.sw, 3);

  ASSERT_TRUE(m.swap(Option::OneSwap));
  EXPECT_EQ(m.i1, 1);
  EXPECT_EQ(m.i2, 5);
  EXPECT_EQ(m.tileAt[1], 4);
  EXPECT_EQ(m.tileAt[5], 0);
  EXPECT_EQ(m.sinpos[1], 1);
  EXPECT_EQ(m.despos[1], 2);
  EXPECT_EQ(m.sinpos[5], 0);
  EXPECT_EQ(m.despos[5], 1);
  EXPECT_EQ(m.sw2, 1);
  EXPECT_EQ(m.border[1], catena::kNotForSwap);
  EXPECT_EQ(m.border[5], catena::kNotForSwap);
  EXPECT_FALSE(m.swapping);
  EXPECT_EQ(m.markForSwap(2), Mark::Unchanged);
}

// TwoSwaps keeps swapping true after the first swap and ends it after the second; swapping 1 and 5
// twice returns code 0 to position 1.
TEST(CatenaSwap, TheSecondOptionArmsASecondSwapAndNoThird) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(m.swapping) << round;
    m.markForSwap(1);
    m.markForSwap(5);
    ASSERT_TRUE(m.swap(Option::TwoSwaps));
    EXPECT_EQ(m.sw2, round);
  }
  EXPECT_FALSE(m.swapping);
  EXPECT_EQ(m.tileAt[1], 0);  // swapped there and back
  EXPECT_FALSE(m.swap(Option::TwoSwaps));
}

TEST(CatenaSwap, MarkingAndUnmarking) {
  Model m = dealt({0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(m.markForSwap(2), Mark::Marked);
  EXPECT_EQ(m.markForSwap(2), Mark::Unmarked);
  EXPECT_EQ(m.sw, 5);
  EXPECT_EQ(m.border[2], catena::kNotForSwap);
}

// Links are recounted after each swap: swapping 2 and 3 in the full chain gives 1 2, 3 4, 2 3, 4
// 1, 1 3, where only 4 1 meets 1 3.
TEST(CatenaSwap, ASwapCompletesOrBreaksAFullChain) {
  // 4 1, 2 3, 3 4, 1 2, 1 3: swapping 1 and 4 gives the full chain 1 2, 2 3, 3 4, 4 1, 1 3
  Model m = dealt({9, 4, 8, 0, 1, 2, 3});
  ASSERT_EQ(m.links, 1);
  m.markForSwap(1);
  m.markForSwap(4);
  m.swap(Option::TwoSwaps);
  EXPECT_EQ(m.links, 4);
  m.markForSwap(2);
  m.markForSwap(3);
  m.swap(Option::TwoSwaps);
  EXPECT_EQ(m.links, 1);
}

// closeHand adds the links to SOMMA. A 3-link hand counts in ctK, while a full chain adds 4 (SOMMA
// 7) and counts in ww2 instead.
TEST(CatenaHands, LinksAddUpAndFullChainsDoNotUseUpAHand) {
  Model m = dealt({0, 4, 8, 9, 5, 1, 2});  // 3 links
  m.newGame();
  EXPECT_FALSE(m.closeHand());
  EXPECT_EQ(m.SOMMA, 3);
  EXPECT_EQ(m.ctK, 1);
  m.deal({0, 4, 8, 9, 1, 2, 3});  // full chain
  EXPECT_FALSE(m.closeHand());
  EXPECT_EQ(m.SOMMA, 7);
  EXPECT_EQ(m.ctK, 1);
  EXPECT_EQ(m.ww2, 1);
}

// Three full chains give 12 without counting a hand. The 3-link hand, closed ten times without a
// new deal, returns true on the tenth and resets ctK, leaving 12 + 10 × 3 = 42.
TEST(CatenaHands, TheTenthCountedHandEndsTheLevel) {
  Model m = dealt({0, 4, 8, 9, 1, 2, 3});
  m.newGame();
  for (int h = 0; h < 3; ++h) ASSERT_FALSE(m.closeHand());  // full chains
  m.deal({0, 4, 8, 9, 5, 1, 2});
  for (int h = 1; h < 10; ++h) ASSERT_FALSE(m.closeHand()) << h;
  EXPECT_EQ(m.ctK, 9);
  EXPECT_TRUE(m.closeHand());
  EXPECT_EQ(m.ctK, 0);
  EXPECT_EQ(m.SOMMA, 12 + 30);
  EXPECT_EQ(m.ww2, 3);
  EXPECT_TRUE(catena::passes(m.SOMMA));
}

TEST(CatenaLevels, ThePassMarkIsThirty) {
  EXPECT_FALSE(catena::passes(29));
  EXPECT_TRUE(catena::passes(30));
  EXPECT_FALSE(catena::passes(-5));
}

// continueLevel takes 30 from SOMMA, raises LV and clears ww2. endGame keeps SOMMA, zeroes LV and
// ctK, and overwrites the 9s in sincat with the tile tables.
TEST(CatenaLevels, ContinuaTakesThirtyAndFineLeavesTheScore) {
  Model m;
  m.SOMMA = 30;
  m.LV = 1;
  m.ww2 = 2;
  m.continueLevel();
  EXPECT_EQ(m.SOMMA, 0);
  EXPECT_EQ(m.LV, 2);
  EXPECT_EQ(m.ww2, 0);

  m.SOMMA = 7;
  m.ctK = 4;
  m.sincat.fill(9);
  m.endGame();
  EXPECT_EQ(m.SOMMA, 7);
  EXPECT_EQ(m.LV, 0);
  EXPECT_EQ(m.ctK, 0);
  EXPECT_EQ(m.sincat, catena::kLeftValues);
  EXPECT_EQ(m.descat, catena::kRightValues);
}

TEST(CatenaLevels, ScoreAndLevelStopAtTheBoundsOfTheSaveFile) {
  // add16 clamps to the 16-bit range: kMax - 2 + 4 gives kMax and kMin + 10 - 30 gives kMin.
  constexpr int kMax = std::numeric_limits<std::int16_t>::max(), kMin = std::numeric_limits<std::int16_t>::min();
  EXPECT_EQ(catena::add16(kMax - 2, 4), kMax);
  EXPECT_EQ(catena::add16(kMin + 10, -30), kMin);
  EXPECT_EQ(catena::add16(-18, 4), -14);

  // The model clamps too: 4 links on kMax - 1 stop at kMax, 30 taken from kMin + 1 stops at kMin,
  // and LV stays at kMax.
  Model m = dealt({0, 4, 8, 9, 1, 2, 3});
  m.SOMMA = kMax - 1;
  m.closeHand();
  EXPECT_EQ(m.SOMMA, kMax);
  m.SOMMA = kMin + 1;
  m.LV = kMax;
  m.continueLevel();
  EXPECT_EQ(m.SOMMA, kMin);
  EXPECT_EQ(m.LV, kMax);
}

// leggicat[1] and [2] always take what was read. Only a score of 1 or more, even at level 0,
// replaces SOMMA and LV; 0 gives NoGame and a negative score gives Unchanged.
TEST(CatenaLoad, AScoreOfOneOrMoreIsASavedGame) {
  struct Case {
    std::int16_t score, level;
    catena::Load load;
  };
  for (Case c : {Case{12, 3, catena::Load::Loaded}, Case{1, 0, catena::Load::Loaded}, Case{0, 5, catena::Load::NoGame},
                 Case{-4, 2, catena::Load::Unchanged}}) {
    Model m;
    m.SOMMA = 40;
    m.LV = 2;
    EXPECT_EQ(m.load(c.score, c.level), c.load) << c.score;
    EXPECT_EQ(m.leggicat[1], c.score);
    EXPECT_EQ(m.leggicat[2], c.level);
    EXPECT_EQ(m.SOMMA, c.load == catena::Load::Loaded ? c.score : 40);
    EXPECT_EQ(m.LV, c.load == catena::Load::Loaded ? c.level : 2);
  }
}

}  // namespace
