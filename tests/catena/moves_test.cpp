// The two moves on the board under both options: marking for replacement, the
// replacement, marking for the swap and the swap, each followed by the link count.

#include "catenatest.h"

namespace {

using namespace catenatest;

// kPanel and kLightYellow are a panel's back colour when unmarked and when marked for replacement;
// kInfo and kYellow are the replacement button's back without and with marks.
constexpr vb::Colour kPanel = 0x8000000A, kLightYellow = 0x0080FFFF, kYellow = 0x0000FFFF, kInfo = 0x80000018;
// A panel's border is kRed while it is marked for the swap, and kBlack otherwise.
constexpr vb::Colour kRed = 0x000000FF, kBlack = 0x00000000;

class Moves : public CatenaTest {
 protected:
  void start(const Codes& codes, bool twoSwaps) {
    openOptions();
    newGame(codes, twoSwaps);
  }

  // The five replacement mark buttons follow SOSTITCAT's enabled state, so one flag checks all
  // six.
  void expectReplacementButton(const QString& caption, vb::Colour back, bool enabled = true) {
    EXPECT_EQ(c().SOSTITCAT.caption(), caption);
    EXPECT_EQ(c().SOSTITCAT.backColor(), back);
    EXPECT_EQ(c().SOSTITCAT.enabled(), enabled);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(c().Comsost[p].enabled(), enabled) << p;
  }
  // The replacement marks of the five panels, as back colours.
  void expectMarkedForReplacement(std::initializer_list<int> marked) {
    // A mark shows twice, as the panel's back colour and as 1 in game.sostcat, and the two must
    // agree at every position.
    for (int p = 1; p <= 5; ++p) {
      const bool m = std::find(marked.begin(), marked.end(), p) != marked.end();
      EXPECT_EQ(c().Sh[p].backColor(), m ? kLightYellow : kPanel) << p;
      EXPECT_EQ(c().game.sostcat[std::size_t(p)], m ? 1 : 0) << p;
    }
  }
  void expectMarkedForSwap(std::initializer_list<int> marked) {
    for (int p = 1; p <= 5; ++p) {
      const bool m = std::find(marked.begin(), marked.end(), p) != marked.end();
      EXPECT_EQ(c().Sh[p].borderColor(), m ? kRed : kBlack) << p;
    }
  }
  // The five swap mark buttons are enabled only while SCAMBIA shows, and its picture is SC1 until
  // two positions are marked, SC2 after that; the count is checked even while its label is hidden.
  void expectSwapButton(bool shown, const vb::Picture& picture, const QString& count) {
    EXPECT_EQ(c().SCAMBIA.visible(), shown);
    if (shown) EXPECT_EQ(c().SCAMBIA.picture(), picture);
    EXPECT_EQ(c().SCALABELCAT.caption(), count);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(c().Comscam[p].enabled(), shown) << p;
  }
};

// Under the first option up to two positions can be marked, with the caption counting them and W1
// holding the count; a third click is ignored.
TEST_F(Moves, FirstOptionMarksTwoPositionsCountedOnTheButtonAndRefusesAThird) {
  start(chainWith(0), false);
  expectReplacementButton("SOSTITUZIONE", kInfo);

  ui::click(c().Comsost[1]);
  expectReplacementButton("SOSTITUZIONE1", kYellow);
  ui::click(c().Comsost[3]);
  expectReplacementButton("SOSTITUZIONE2", kYellow);
  ui::click(c().Comsost[5]);
  expectReplacementButton("SOSTITUZIONE2", kYellow);
  expectMarkedForReplacement({1, 3});
  EXPECT_EQ(c().game.W1, 2);

  // one mark taken back makes room for another
  ui::click(c().Comsost[1]);
  expectReplacementButton("SOSTITUZIONE1", kYellow);
  ui::click(c().Comsost[5]);
  expectMarkedForReplacement({3, 5});
}

// Under the second option only one position can be marked, and the caption never carries a count.
TEST_F(Moves, SecondOptionMarksOnePositionAndKeepsThePlainCaption) {
  start(chainWith(0), true);
  ui::click(c().Comsost[2]);
  expectReplacementButton("SOSTITUZIONE", kYellow);
  ui::click(c().Comsost[4]);
  expectMarkedForReplacement({2});
  expectReplacementButton("SOSTITUZIONE", kYellow);
  EXPECT_EQ(c().game.W1, 1);
}

// Both options in turn; FINE abandons the first game before the second pass starts another.
TEST_F(Moves, AMarkTakenBackLeavesTheButtonAsDealt) {
  for (bool twoSwaps : {false, true}) {
    SCOPED_TRACE(twoSwaps ? "second option" : "first option");
    start(chainWith(2), twoSwaps);
    ui::click(c().Comsost[4]);
    ui::click(c().Comsost[4]);
    expectReplacementButton("SOSTITUZIONE", kInfo);
    expectMarkedForReplacement({});
    EXPECT_EQ(c().game.W1, 0);
    ui::click(c().FINECA);
  }
}

TEST_F(Moves, PositionsTwoAndFourTakeTheReserveTilesInOrder) {
  // 1 2, 1 3, 1 4, 2 1, 2 3 with 2 4 and 3 1 in reserve
  start(chainWith(0), false);
  // Position 4 is marked before position 2, yet the reserve tiles go in by position: 2 gets tile 5
  // and 4 gets tile 6, while positions 6 and 7 keep showing them.
  ui::click(c().Comsost[4]);
  ui::click(c().Comsost[2]);
  ui::click(c().SOSTITCAT);

  expectTile(1, 0);
  expectTile(2, 5);
  expectTile(3, 2);
  expectTile(4, 6);
  expectTile(5, 4);
  expectTile(6, 5);
  expectTile(7, 6);
  // 1 2, 2 4, 1 4, 3 1, 2 3: the first pair links
  EXPECT_EQ(c().Lll1.caption(), "1");
  EXPECT_FALSE(c().Lok.visible());
  expectMarkedForReplacement({});
  // the count stays on the button until the next deal; no further replacement this hand
  expectReplacementButton("SOSTITUZIONE2", kInfo, false);

  // The next deal puts the plain caption back and enables the replacement again.
  deal(c().nmcat, chainWith(1));
  expectReplacementButton("SOSTITUZIONE", kInfo);
}

// With one mark, position 5 gets tile 5, the first reserve tile, and position 4 keeps tile 3.
TEST_F(Moves, ReplacementUnderTheSecondOptionUsesTheFirstReserveTileOnly) {
  start(chainWith(0), true);
  ui::click(c().Comsost[5]);
  ui::click(c().SOSTITCAT);
  expectTile(5, 5);
  expectTile(4, 3);
  expectReplacementButton("SOSTITUZIONE", kInfo, false);
}

// With nothing marked, SOSTITUZIONE changes no tile and leaves the replacement available.
TEST_F(Moves, SostituzioneWithNothingMarkedDoesNothing) {
  start(chainWith(2), false);
  ui::click(c().SOSTITCAT);
  expectReplacementButton("SOSTITUZIONE", kInfo);
  for (int p = 1; p <= 7; ++p) expectTile(p, chainWith(2)[std::size_t(p - 1)]);
  EXPECT_EQ(c().Lll1.caption(), "2");
}

// Swapping positions 1 and 5 of chainWith(0) exchanges tiles 0 and 4; i1 and i2 keep the two
// positions, and the single swap of the first option hides SCAMBIA.
TEST_F(Moves, UnderTheFirstOptionPositionsOneAndFiveSwapOnce) {
  start(chainWith(0), false);
  expectSwapButton(true, Catena::SC1, "0");
  EXPECT_FALSE(c().SCALABELCAT.visible());  // the counter belongs to the second option

  ui::click(c().Comscam[1]);
  expectSwapButton(true, Catena::SC1, "0");
  ui::click(c().Comscam[5]);
  expectSwapButton(true, Catena::SC2, "0");
  expectMarkedForSwap({1, 5});
  ui::click(c().SCAMBIA);

  expectTile(1, 4);
  expectTile(5, 0);
  EXPECT_EQ(c().game.i1, 1);
  EXPECT_EQ(c().game.i2, 5);
  expectMarkedForSwap({});
  // 2 3, 1 3, 1 4, 2 1, 1 2: the last pair links
  EXPECT_EQ(c().Lll1.caption(), "1");
  expectSwapButton(false, Catena::SC1, "1");
}

// After the first swap SCAMBIA stays up for one more; swapping 2 and 1 then puts tile 1 at
// position 1, and at position 2 the tile 4 that the first swap had brought to position 1.
TEST_F(Moves, UnderTheSecondOptionASecondSwapFollowsAndThenNoMore) {
  start(chainWith(0), true);
  EXPECT_TRUE(c().SCALABELCAT.visible());
  ui::click(c().Comscam[1]);
  ui::click(c().Comscam[5]);
  ui::click(c().SCAMBIA);
  expectTile(1, 4);
  expectTile(5, 0);
  expectMarkedForSwap({});
  expectSwapButton(true, Catena::SC1, "1");

  ui::click(c().Comscam[2]);
  ui::click(c().Comscam[1]);
  expectSwapButton(true, Catena::SC2, "1");
  ui::click(c().SCAMBIA);
  expectTile(1, 1);
  expectTile(2, 4);
  expectSwapButton(false, Catena::SC1, "2");
}

// Fewer than two marks leave the tiles and the swap count as they were; a third mark is refused,
// and taking a mark back restores SC1.
TEST_F(Moves, ScambiaWithFewerThanTwoMarksChangesNothing) {
  start(chainWith(0), false);
  ui::click(c().SCAMBIA);
  expectSwapButton(true, Catena::SC1, "0");
  ui::click(c().Comscam[3]);
  ui::click(c().SCAMBIA);
  expectMarkedForSwap({3});
  expectSwapButton(true, Catena::SC1, "0");
  for (int p = 1; p <= 5; ++p) expectTile(p, chainWith(0)[std::size_t(p - 1)]);

  // one more may still be marked, and a third is refused
  ui::click(c().Comscam[4]);
  ui::click(c().Comscam[2]);
  expectMarkedForSwap({3, 4});
  expectSwapButton(true, Catena::SC2, "0");
  // taking one back disarms the swap
  ui::click(c().Comscam[3]);
  expectMarkedForSwap({4});
  expectSwapButton(true, Catena::SC1, "0");
}

TEST_F(Moves, ASwapThatCompletesTheChainShowsOkAndOneThatBreaksItHidesIt) {
  // 4 1, 2 3, 3 4, 1 2, 1 3: swapping 1 and 4 makes 1 2, 2 3, 3 4, 4 1, 1 3
  start({9, 4, 8, 0, 1, 2, 3}, true);
  EXPECT_EQ(c().Lll1.caption(), "1");
  EXPECT_FALSE(c().Lok.visible());
  // Swapping positions 4 and 1 turns one link into a full chain of 4 and shows Lok; swapping 2 and
  // 3 then leaves one link and hides it.
  ui::click(c().Comscam[4]);
  ui::click(c().Comscam[1]);
  ui::click(c().SCAMBIA);
  EXPECT_EQ(c().Lll1.caption(), "4");
  EXPECT_TRUE(c().Lok.visible());
  EXPECT_NE(ui::shown(c().Lok), nullptr);

  ui::click(c().Comscam[2]);
  ui::click(c().Comscam[3]);
  ui::click(c().SCAMBIA);
  EXPECT_EQ(c().Lll1.caption(), "1");
  EXPECT_FALSE(c().Lok.visible());
}

TEST_F(Moves, BothMovesInEitherOrderWorkOnTheChainAsItStands) {
  // a swap moves a tile that a replacement brought in
  start(chainWith(0), false);
  // In the first hand the replacement puts tile 5 at position 2, and the swap with position 5
  // brings tile 4 back there; in the second hand the swap puts tile 0 at position 3, and the
  // replacement then gives it tile 5.
  ui::click(c().Comsost[2]);
  ui::click(c().SOSTITCAT);
  ui::click(c().Comscam[2]);
  ui::click(c().Comscam[5]);
  ui::click(c().SCAMBIA);
  expectTile(2, 4);
  expectTile(5, 5);

  // a replacement replaces a tile that a swap moved
  deal(c().nmcat, chainWith(0));
  ui::click(c().Comscam[1]);
  ui::click(c().Comscam[3]);
  ui::click(c().SCAMBIA);
  ui::click(c().Comsost[3]);
  ui::click(c().SOSTITCAT);
  expectTile(1, 2);
  expectTile(3, 5);
  // The caption must equal the link count worked out afresh from the tiles' left and right values
  // after both moves.
  EXPECT_EQ(c().Lll1.caption(), QString::number(catena::countLinks(c().game.sinpos, c().game.despos)));
}

}  // namespace
