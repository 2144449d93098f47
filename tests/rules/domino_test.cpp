// Domino without the window: the tiles, laying a tile at an end, the counts, the
// computer's choice, the line and its scroll range, and the scoring of a game.

#include <gtest/gtest.h>

#include "domino/dominomodel.h"
#include "domino/dominorules.h"

using namespace domino;

namespace {

// Builds a Tile from plain ints so the tables below stay short.
Tile t(int a, int b) { return {std::int16_t(a), std::int16_t(b)}; }

// A deal of these tiles to the first slots, written as two digits each ("25" is (2, 5));
// the rest of the slots take the tiles left over, in ascending order.
std::vector<int> dealOf(std::initializer_list<const char*> tiles) {
  // Each two-digit string is put lower value first before numbering, so "52" and "25" name the
  // same tile; the used flags let the loop below append every other tile number once.
  std::vector<int> numbers;
  std::array<bool, kTiles> used{};
  for (const char* s : tiles) {
    const int a = s[0] - '0', b = s[1] - '0';
    const int n = tileNumber(std::min(a, b), std::max(a, b));
    numbers.push_back(n);
    used[std::size_t(n)] = true;
  }
  for (int n = 0; n < kTiles; ++n)
    if (!used[std::size_t(n)]) numbers.push_back(n);
  return numbers;
}

// Marks every player slot, kFirstHandSlot to kLastHandSlot, as still held.
Hand fullHand() {
  Hand hand{};
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) hand[std::size_t(k)] = true;
  return hand;
}

// Tiles (a, b) with a ≤ b are numbered row by row, with (0, 0) as 0 and (0, 1) as 1, and a picture
// number kTiles higher shows the tile reversed.
TEST(DominoRules, TilesArePairsInOrderAndPicturesShowThemBothWays) {
  int n = 0;
  for (int a = 0; a < kValues; ++a)
    for (int b = a; b < kValues; ++b, ++n) {
      EXPECT_EQ(tileNumber(a, b), n);
      EXPECT_EQ(tileOf(n), t(a, b));
      EXPECT_EQ(pictureOf(n), t(a, b));
      EXPECT_EQ(pictureOf(n + kTiles), t(b, a));  // a double's reversed picture is the same
    }
  EXPECT_EQ(n, kTiles);
}

// At the left end a tile lies as dealt when its right half meets the open value and reversed when
// its left half does; the right end mirrors this, and the outer value is the half left facing out.
TEST(DominoRules, ATileLiesWithItsMatchingHalfAgainstTheLine) {
  struct Row {
    const char* what;
    End end;
    Tile tile;
    int open;
    Lay lay;
    int outer;  // checked when it lies
  };
  const Row rows[] = {
      {"(2,5) sx on 5: as dealt", End::Left, t(2, 5), 5, Lay::AsDealt, 2},
      {"(2,5) sx on 2: reversed", End::Left, t(2, 5), 2, Lay::Reversed, 5},
      {"(2,5) dx on 2: as dealt", End::Right, t(2, 5), 2, Lay::AsDealt, 5},
      {"(2,5) dx on 5: reversed", End::Right, t(2, 5), 5, Lay::Reversed, 2},
      {"(4,4) sx on 4: as dealt", End::Left, t(4, 4), 4, Lay::AsDealt, 4},
      {"(4,4) dx on 4: as dealt", End::Right, t(4, 4), 4, Lay::AsDealt, 4},
      {"(1,3) sx on 3, both open values", End::Left, t(1, 3), 3, Lay::AsDealt, 1},
      {"(1,3) dx on 1, both open values", End::Right, t(1, 3), 1, Lay::AsDealt, 3},
      {"(1,6) sx on 3", End::Left, t(1, 6), 3, Lay::None, -1},
      {"(1,6) dx on 6", End::Right, t(1, 6), 6, Lay::Reversed, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const Lay lay = layAt(r.end, r.tile, r.open);
    EXPECT_EQ(lay, r.lay);
    if (lay != Lay::None) EXPECT_EQ(outerValue(r.end, r.tile, lay), r.outer);
  }
}

// dealOf puts "24" in slot 0 as the opening tile, giving ends 2 and 4. Line pictures are numbered
// by slot, plus kTiles when reversed, so slot 1 laid reversed at the left shows 1 + kTiles at
// kCentre - 1. Each lay moves vm or vmx one step out and raises Wxx.
TEST(DominoRules, ThePlayersPlaysGrowTheLineAtEitherEnd) {
  // opening (2,4); the player holds (2,5) in slot 1, (4,4) in slot 2, (0,1) in slot 3
  Game g;
  g.deal(dealOf({"24", "25", "44", "01"}));
  ASSERT_EQ(g.a0, 2);
  ASSERT_EQ(g.b0, 4);

  EXPECT_EQ(g.playerPlay(End::Left, 3), Lay::None);  // fits neither end: nothing changes
  EXPECT_EQ(g.Wxx, 0);
  EXPECT_EQ(g.vm, kCentre);
  EXPECT_EQ(g.leftEnd, kBlank);

  EXPECT_EQ(g.playerPlay(End::Left, 1), Lay::Reversed);  // shows (5 | 2), leaves 5
  EXPECT_EQ(g.axx, 5);
  EXPECT_EQ(g.bxx, 2);
  EXPECT_EQ(g.a0, 5);
  EXPECT_EQ(g.vm, kCentre - 1);
  EXPECT_EQ(g.pictureAt(kCentre - 1), 1 + kTiles);
  EXPECT_EQ(g.leftEnd, 1 + kTiles);
  EXPECT_EQ(g.shows(g.leftEnd), t(5, 2));
  EXPECT_EQ(g.Wxx, 1);

  EXPECT_EQ(g.playerPlay(End::Right, 2), Lay::AsDealt);  // the double, never reversed
  EXPECT_EQ(g.b0, 4);
  EXPECT_EQ(g.vmx, kCentre + 1);
  EXPECT_EQ(g.rightEnd, 2);
  EXPECT_EQ(g.Wxx, 2);
  EXPECT_EQ(scrollRange(g.vm, g.vmx), (Range{kCentre, kCentre}));
}

// Each range is vm + 1 to vmx - 1, stretched to reach 30 when it stops short. {28, 30} gives
// 29..29 and becomes 29..30; {29, 30} has no interior and gives 30..30.
TEST(DominoRules, TheScrollRangeIsTheInteriorWidenedToTheCentre) {
  struct Row {
    int vm, vmx;
    Range range;
  };
  const Row rows[] = {{30, 30, {30, 30}}, {29, 30, {30, 30}}, {28, 30, {29, 30}}, {30, 31, {30, 30}},
                      {30, 33, {30, 32}}, {27, 34, {28, 33}}, {3, 30, {4, 30}},   {30, 57, {30, 56}}};
  for (const Row& r : rows) EXPECT_EQ(scrollRange(r.vm, r.vmx), r.range) << r.vm << ".." << r.vmx;
}

// The first deal is left in a played state, with a lay that fits nothing and a computer lay given
// directly. The second deal must reset the ends, the counters and the line, leaving only slot 0's
// picture at the centre.
TEST(DominoRules, ADealResetsTheGameAndShowsEachTileLowerValueFirst) {
  Game g;
  g.deal(dealOf({"56", "00"}));
  g.playerPlay(End::Right, 1);  // fits nothing
  g.computerLay({kLeftReversed, 20});
  g.deal(dealOf({"35", "24"}));
  EXPECT_EQ(g.a0, 3);
  EXPECT_EQ(g.b0, 5);
  EXPECT_EQ(g.vm, kCentre);
  EXPECT_EQ(g.vmx, kCentre);
  EXPECT_EQ(g.Wxx, 0);
  EXPECT_EQ(g.W2, 1);
  EXPECT_EQ(g.ss, kNoKind);
  EXPECT_EQ(g.leftEnd, kBlank);
  EXPECT_EQ(g.rightEnd, kBlank);
  for (int p = 0; p < kPositions; ++p) EXPECT_EQ(g.pictureAt(p), p == kCentre ? 0 : kNoPicture) << p;
  std::array<bool, kTiles> dealt{};
  for (int s = 0; s < kTiles; ++s) {
    EXPECT_LE(g.sxdom[std::size_t(s)], g.dxdom[std::size_t(s)]);
    EXPECT_EQ(tileOf(g.mazzodom[std::size_t(s)]), g.slot(s));
    dealt[std::size_t(g.mazzodom[std::size_t(s)])] = true;
    if (s >= kFirstComputerSlot) EXPECT_EQ(g.fuoridom[std::size_t(s)], 0);
  }
  EXPECT_EQ(std::count(dealt.begin(), dealt.end(), true), kTiles);
  EXPECT_EQ(g.slot(1), t(2, 4));
  EXPECT_EQ(g.computerHand().size(), 13u);
  EXPECT_EQ(g.computerHand().front().slot, kFirstComputerSlot);
}

TEST(DominoRules, CountsTakeADoubleOnceAndTheTilesStillHeld) {
  Game g;
  // the player holds all seven tiles with 6 and seven more without it
  g.deal(dealOf({"00", "06", "16", "26", "36", "46", "56", "66", "11", "12", "13", "14", "15", "22", "23"}));
  Hand hand = fullHand();
  g.count(hand);
  // contadom[v] counts the player's held tiles showing v and contadom[7 + v] the computer's, a
  // double counting once. The 14 tiles give 28 halves, less one for each of (1,1), (2,2) and
  // (6,6), so the total is 25.
  EXPECT_EQ(g.contadom[6], 7);
  EXPECT_EQ(g.contadom[7 + 6], 0);
  int total = 0;
  for (int v = 0; v < kValues; ++v) total += g.contadom[std::size_t(v)];
  EXPECT_EQ(total, 28 - 3);  // three doubles in the hand
  EXPECT_EQ(g.contadom[1], 6);
  // the computer's 13: (0,1) (0,2) (0,3) (0,4) (0,5) (2,4) (2,5) (3,3) (3,4) (3,5) (4,4) (4,5) (5,5)
  EXPECT_EQ(g.contadom[7 + 0], 5);
  EXPECT_EQ(g.contadom[7 + 5], 5);

  // Dropping slot 1 takes (0,6) out of the counts of 0 and 6; the computer's lay of slot 15
  // likewise leaves its (0, 1) uncounted.
  hand[1] = false;  // (0,6) laid
  g.count(hand);
  EXPECT_EQ(g.contadom[6], 6);
  EXPECT_EQ(g.contadom[0], 0);
  g.computerLay({kRightAsDealt, 15});  // laid: (0,1)
  g.count(hand);
  EXPECT_EQ(g.contadom[7 + 0], 4);
  EXPECT_EQ(g.contadom[7 + 1], 0);

  EXPECT_TRUE(holdsFit({t(2, 5)}, 5, 1));
  EXPECT_TRUE(holdsFit({t(0, 1), t(2, 5)}, 3, 1));
  EXPECT_FALSE(holdsFit({t(0, 1), t(2, 5)}, 3, 4));
  EXPECT_FALSE(holdsFit({}, 0, 0));
}

// Values go in rising count, ties by value, and a value whose count is 7 is left out: {2, 0, 3, 1,
// 2, 1, 4} gives 1, then 3 and 5, then 0 and 4, then 2, then 6.
TEST(DominoRules, ThePreferenceListPutsTheFewestFirstAndLeavesOutACountOfSeven) {
  EXPECT_EQ(preferenceList({2, 0, 3, 1, 2, 1, 4}), (std::vector<std::int16_t>{1, 3, 5, 0, 4, 2, 6}));
  EXPECT_EQ(preferenceList({3, 4, 3, 3, 4, 3, 7}), (std::vector<std::int16_t>{0, 2, 3, 5, 1, 4}));
  EXPECT_EQ(preferenceList({0, 0, 0, 0, 0, 0, 0}), (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(preferenceList({7, 7, 1, 1, 2, 2, 2}), (std::vector<std::int16_t>{2, 3, 4, 5, 6}));
  // the player's seven tiles with 6 and (0,1) (0,4) (1,2) (1,4) (2,3) (3,5) (4,5)
  EXPECT_EQ(countValues({t(0, 6), t(1, 6), t(2, 6), t(3, 6), t(4, 6), t(5, 6), t(6, 6), t(0, 1), t(0, 4), t(1, 2), t(1, 4),
                         t(2, 3), t(3, 5), t(4, 5)}),
            (Counts{3, 4, 3, 3, 4, 3, 7}));
}

// computerChoice returns the kind and slot of a lay, and an empty Choice when nothing fits. In
// these rows Esperto takes the lay whose open value comes earliest in the list, with deal order
// and then a fixed kind order breaking ties. Principiante takes the first fitting slot in deal
// order.
TEST(DominoRules, TheComputersChoiceAtBothLevels) {
  const std::vector<std::int16_t> plain{0, 1, 2, 3, 4, 5, 6};
  struct Row {
    const char* what;
    std::vector<std::int16_t> list;
    std::vector<Candidate> hand;
    int a0, b0;
    Choice esperto, principiante;
  };
  const std::vector<Candidate> example{{15, t(2, 5)}, {16, t(1, 3)}};
  const Row rows[] = {
      // the player holds (0,2) (0,6) (2,4) (2,6) (4,6) (3,5) (6,6): list 1, 3, 5, 0, 4, 2, 6
      {"ends 3 and 5", {1, 3, 5, 0, 4, 2, 6}, example, 3, 5, {kLeftAsDealt, 16}, {kRightReversed, 15}},
      {"(2,5) fits both ends, 2 first", {2, 5, 0, 1, 3, 4, 6}, {{20, t(2, 5)}}, 2, 5, {kRightReversed, 20}, {kRightReversed, 20}},
      {"(2,5) fits both ends, 5 first", {5, 2, 0, 1, 3, 4, 6}, {{20, t(2, 5)}}, 2, 5, {kLeftReversed, 20}, {kRightReversed, 20}},
      {"a double that fits both ends", plain, {{15, t(0, 1)}, {18, t(4, 4)}}, 4, 4, {kRightAsDealt, 18}, {kRightAsDealt, 18}},
      {"a double that fits the left end", plain, {{15, t(0, 1)}, {18, t(4, 4)}}, 4, 2, {kLeftAsDealt, 18}, {kLeftAsDealt, 18}},
      {"a double that fits the right end", plain, {{18, t(4, 4)}}, 2, 4, {kRightAsDealt, 18}, {kRightAsDealt, 18}},
      // both leave 6 open: deal order decides
      {"deal order", {6, 0, 1, 2, 3, 4, 5}, {{17, t(1, 6)}, {19, t(3, 6)}}, 3, 1, {kRightAsDealt, 17}, {kRightAsDealt, 17}},
      // (1,3) on ends 1 and 1: kind 1 (leaves 3) comes before kind 4 (leaves 3 too)
      {"kind order", plain, {{15, t(1, 3)}}, 1, 1, {kRightAsDealt, 15}, {kRightAsDealt, 15}},
      // the kind order 1, 3, 2, 4 between the kinds that fit the one tile (1,3)
      {"kind 1 before kind 3", plain, {{15, t(1, 3)}}, 3, 1, {kLeftAsDealt, 15}, {kRightAsDealt, 15}},
      // both leave 1 open
      {"kind 3 before kind 2", plain, {{15, t(1, 3)}}, 3, 3, {kLeftAsDealt, 15}, {kLeftAsDealt, 15}},
      // at Esperto 1 comes first in the list, which kind 2 leaves open
      {"kind 2 before kind 4", plain, {{15, t(1, 3)}}, 1, 3, {kRightReversed, 15}, {kRightReversed, 15}},
      {"the expert keeps to the list",
       {4, 0, 1, 2, 3, 5, 6},
       {{15, t(0, 2)}, {16, t(2, 4)}},
       2,
       6,
       {kLeftReversed, 16},
       {kLeftAsDealt, 15}},
      {"nothing fits", plain, {{15, t(0, 1)}, {16, t(2, 3)}}, 4, 5, {}, {}},
      {"no tiles left", plain, {}, 4, 5, {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(computerChoice(r.list, r.hand, r.a0, r.b0, Level::Esperto), r.esperto);
    EXPECT_EQ(computerChoice(r.list, r.hand, r.a0, r.b0, Level::Principiante), r.principiante);
  }
}

TEST(DominoRules, TheComputerLaysItsChoiceAndNeverReversesADouble) {
  // every fitting kind for every tile on every pair of ends: the kind taken fits, and a
  // double is laid as dealt
  for (int a0 = 0; a0 < kValues; ++a0)
    for (int b0 = 0; b0 < kValues; ++b0)
      for (int n = 0; n < kTiles; ++n) {
        const Tile tile = tileOf(n);
        for (Level level : {Level::Esperto, Level::Principiante}) {
          const Choice c = computerChoice({0, 1, 2, 3, 4, 5, 6}, {{15, tile}}, a0, b0, level);
          const bool fitsAnEnd = tile.left == a0 || tile.right == a0 || tile.left == b0 || tile.right == b0;
          // A choice exists exactly when the tile shares a value with an end, the chosen kind must
          // fit, and a double always lies as dealt.
          ASSERT_EQ(c.kind != kNoKind, fitsAnEnd) << n << " on " << a0 << "," << b0;
          if (c.kind == kNoKind) continue;
          EXPECT_TRUE(fits(c.kind, tile, a0, b0));
          if (tile.left == tile.right) EXPECT_EQ(layOf(c.kind), Lay::AsDealt);
        }
      }

  // the example's Esperto play through the model: slot 16 = (1,3) at the left end
  Game g;
  // Slot 0, (3,5), is on the table; the player holds slots 1 to 6, and slots 15 and 16 hold (2,5)
  // and (1,3) as in the example rows.
  g.deal(dealOf({"35", "02", "06", "24", "26", "46", "66", "01", "04", "12", "14", "11", "00", "44", "22", "25", "13"}));
  Hand hand{};
  for (int k = 1; k <= 6; ++k) hand[std::size_t(k)] = true;  // six tiles; (3,5) is on the table
  g.count(hand);
  const Choice c = g.computerSearch(Level::Esperto);
  // The six held tiles count 0:2, 1:0, 2:3, 3:0, 4:2, 5:0, 6:4, which orders 1, 3, 5, 0, 4, 2, 6.
  EXPECT_EQ(g.ordinedom, (std::vector<std::int16_t>{1, 3, 5, 0, 4, 2, 6}));
  // (1,5), which would leave 1 open as well, comes after (1,3) in deal order
  EXPECT_EQ(c, (Choice{kLeftAsDealt, 16}));
  // The lay records its kind in ss and its slot in id, marks slot 16 out in fuoridom, leaves 1
  // open at the left and raises W2 from 1 to 2. Laid as dealt, it shows slot 16 without the kTiles
  // offset.
  g.computerLay(c);
  EXPECT_EQ(g.ss, kLeftAsDealt);
  EXPECT_EQ(g.id, 16);
  EXPECT_EQ(g.fuoridom[16], 1);
  EXPECT_EQ(g.a0, 1);
  EXPECT_EQ(g.W2, 2);
  EXPECT_EQ(g.vm, kCentre - 1);
  EXPECT_EQ(g.leftEnd, 16);
  EXPECT_EQ(g.shows(g.leftEnd), t(1, 3));
  EXPECT_EQ(g.computerSearch(Level::Principiante), (Choice{kRightReversed, 15}));
}

// The loser holds 14 minus the count passed, so 10 leaves the computer 4 and 8 leaves the player
// 6. A win adds one game to THUM or TCOM and the loser's tiles to hm1 or COM1.
TEST(DominoRules, TheThreeGameEndsUnderBothScorings) {
  {
    Match m;
    EXPECT_EQ(playerOut(m, 10), Result::Won);  // the computer holds 4
    EXPECT_EQ(m.THUM, 1);
    EXPECT_EQ(m.hm1, 4);
    EXPECT_EQ(m.TCOM + m.COM1, 0);
  }
  {
    Match m;
    EXPECT_EQ(computerOut(m, 8), Result::Lost);  // the player holds 6
    EXPECT_EQ(m.TCOM, 1);
    EXPECT_EQ(m.COM1, 6);
    EXPECT_EQ(m.THUM + m.hm1, 0);
  }
  struct Row {
    int Wxx, W2;
    Scoring scoring;
    Result result;
    Match after;
  };
  // A blocked game compares the tiles held, 14 - Wxx against 14 - W2. PerPartita gives the winner
  // one game and PerPedina gives the difference, 5 - 3 = 2; a draw scores nothing. Each after
  // lists THUM, TCOM, hm1, COM1.
  const Row rows[] = {
      {11, 9, Scoring::PerPartita, Result::Won, {1, 0, 0, 0}},  // 3 tiles against 5
      {11, 9, Scoring::PerPedina, Result::Won, {0, 0, 2, 0}},   //
      {9, 11, Scoring::PerPartita, Result::Lost, {0, 1, 0, 0}},   {9, 11, Scoring::PerPedina, Result::Lost, {0, 0, 0, 2}},
      {10, 10, Scoring::PerPartita, Result::Drawn, {0, 0, 0, 0}},  // 4 against 4
      {10, 10, Scoring::PerPedina, Result::Drawn, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    Match m;
    EXPECT_EQ(blocked(m, r.Wxx, r.W2, r.scoring), r.result) << r.Wxx << "/" << r.W2;
    EXPECT_EQ(m.THUM, r.after.THUM);
    EXPECT_EQ(m.TCOM, r.after.TCOM);
    EXPECT_EQ(m.hm1, r.after.hm1);
    EXPECT_EQ(m.COM1, r.after.COM1);
  }
  EXPECT_EQ(resultText(Result::Won), "HAI VINTO");
  EXPECT_EQ(resultText(Result::Lost), "HAI PERSO");
  EXPECT_EQ(resultText(Result::Drawn), "UN PARI");
}

// matchOver checks only the selected pair: nine games under PerPartita, 30 points under PerPedina.
// playerOut with 13 leaves the computer one tile, so the same win counts as 9 games but 1 point.
TEST(DominoRules, TheMatchEndsAtNineGamesOrThirtyPoints) {
  Match m;
  m.THUM = 8;
  EXPECT_FALSE(matchOver(m, Scoring::PerPartita));
  playerOut(m, 13);
  EXPECT_TRUE(matchOver(m, Scoring::PerPartita));
  EXPECT_FALSE(matchOver(m, Scoring::PerPedina));  // only the selected pair counts
  EXPECT_EQ(shownScores(m, Scoring::PerPartita), (std::array<std::int16_t, 2>{9, 0}));
  EXPECT_EQ(shownScores(m, Scoring::PerPedina), (std::array<std::int16_t, 2>{1, 0}));

  Match c;
  c.TCOM = 8;
  computerOut(c, 13);
  EXPECT_TRUE(matchOver(c, Scoring::PerPartita));

  Match p;
  p.hm1 = 28;
  EXPECT_FALSE(matchOver(p, Scoring::PerPedina));
  playerOut(p, 12);  // a win worth 2: 30
  EXPECT_EQ(p.hm1, 30);
  EXPECT_TRUE(matchOver(p, Scoring::PerPedina));

  Match q;
  q.COM1 = 29;
  EXPECT_FALSE(matchOver(q, Scoring::PerPedina));
  blocked(q, 4, 9, Scoring::PerPedina);  // worth 5: 34
  EXPECT_EQ(q.COM1, 34);
  EXPECT_TRUE(matchOver(q, Scoring::PerPedina));
  EXPECT_EQ(shownScores(q, Scoring::PerPedina), (std::array<std::int16_t, 2>{0, 34}));
}

}  // namespace
