// Hands and levels through the window: NUOVA MANO, the end of a level, NUOVA PARTITA,
// CONTINUA, FINE and MENU', with the counters and the enabled buttons they leave.

#include "catenatest.h"

namespace {

using namespace catenatest;

// Checks shared by the level tests: the state of the buttons, and the counters of the board screen
// and of the options screen, compared by their captions.
class Levels : public CatenaTest {
 protected:
  // The four buttons that the level tests see change, in the order expectButtons takes them; NUOVA
  // PARTITA and MENU' are expected enabled in every case.
  struct Buttons {
    bool continua, salva, carica, nuovaMano;
  };
  void expectButtons(Buttons b) {
    EXPECT_EQ(c().CoNTCAT.enabled(), b.continua);
    EXPECT_EQ(c().SALVACAT.enabled(), b.salva);
    EXPECT_EQ(c().CARCAT.enabled(), b.carica);
    EXPECT_EQ(c().nmcat.enabled(), b.nuovaMano);
    EXPECT_TRUE(c().INICAT.enabled());
    EXPECT_TRUE(c().menucat.enabled());
  }
  // The board shows the score, the hands still to count and the level; a counted hand takes the
  // middle one from 10 to 9.
  void expectBoardCounters(const QString& score, const QString& hands, const QString& level) {
    EXPECT_EQ(c().Lpuca.caption(), score);
    EXPECT_EQ(c().Lmacatpu.caption(), hands);
    EXPECT_EQ(c().Llivpuca.caption(), level);
  }
  void expectOptionsCounters(const QString& score, const QString& level) {
    EXPECT_EQ(c().Label3ca.caption(), score);
    EXPECT_EQ(c().Label10ca.caption(), level);
  }
};

// After NUOVA PARTITA the board is the only screen shown, at level 1 with 0 points and ten hands,
// with the seven dealt codes in place and the 3 links of chainWith(3) counted; Lok stays hidden
// because the chain is not full.
TEST_F(Levels, NuovaPartitaShowsTheBoardWithTheFirstHand) {
  openOptions();
  newGame(chainWith(3));
  EXPECT_FALSE(c().Frame4.visible());
  EXPECT_EQ(visibleScreens(), 1);
  expectBoardCounters("0", "10", "1");
  EXPECT_EQ(c().game.LV, 1);
  EXPECT_EQ(c().game.SOMMA, 0);
  EXPECT_TRUE(c().Label13ca.visible());
  EXPECT_TRUE(c().Label14ca.visible());
  for (int p = 1; p <= 7; ++p) expectTile(p, chainWith(3)[std::size_t(p - 1)]);
  EXPECT_EQ(c().Lll1.caption(), "3");
  EXPECT_FALSE(c().Lok.visible());
}

TEST_F(Levels, AHandOfThreeLinksAddsThreeAndUsesUpAHand) {
  openOptions();
  newGame(chainWith(3));
  // NUOVA MANO closes the first hand: its 3 links make the score 3 and ctK 1, and the hand it
  // deals, a full chain, shows Lok.
  deal(c().nmcat, chainWith(4));
  expectBoardCounters("3", "9", "1");
  EXPECT_EQ(c().game.ctK, 1);
  EXPECT_EQ(c().Lll1.caption(), "4");
  EXPECT_TRUE(c().Lok.visible());

  // a full chain adds 4 and leaves the hands to play as they were
  deal(c().nmcat, chainWith(1));
  // 3 + 4 = 7 while the hands stay at 9: ww2 counts the full chain and ctK does not move.
  expectBoardCounters("7", "9", "1");
  EXPECT_EQ(c().game.ww2, 1);
  EXPECT_EQ(c().game.ctK, 1);
}

TEST_F(Levels, TheTenthCountedHandEndsTheLevelEvenAfterFullChains) {
  openOptions();
  newGame(chainWith(4));
  // Two full chains, nine hands of 3 and one of 2: only the last ten are counted, so the level
  // ends after the twelfth NUOVA MANO at 4 + 4 + 27 + 2 = 37; chainWith(2) is the hand dealt for
  // the next level.
  play({4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, chainWith(2));
  EXPECT_TRUE(c().Frame4.visible());
  EXPECT_FALSE(c().Frame4BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  expectOptionsCounters("37", "1");
  // It reads 2, matching the two full chains closed in this level.
  EXPECT_EQ(c().Label14ca.caption(), "2");
  EXPECT_NE(ui::shown(c().Label14ca), nullptr);
  EXPECT_EQ(c().Lmacatpu.caption(), "10");
  EXPECT_EQ(c().game.ctK, 0);
  // 37 passes the level: CONTINUA and SALVA are enabled, and NUOVA MANO stays off until the level
  // goes on.
  expectButtons({true, true, true, false});
  // the next level's first hand is dealt already
  EXPECT_EQ(c().Lll1.caption(), "2");
}

TEST_F(Levels, ALevelEndingAtThirtyMayContinueAtLevelTwoWithNothing) {
  // levelWorth(30) gives ten hands of 3 and no full chain, so Label14ca reads 0; 30 is enough to
  // continue, while 29 in the next test is not.
  endFirstLevelAt(30, false, chainWith(1));
  expectOptionsCounters("30", "1");
  EXPECT_EQ(c().Label14ca.caption(), "0");
  expectButtons({true, true, true, false});

  ui::click(c().CoNTCAT);
  EXPECT_TRUE(c().Frame4BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  // The new level starts at 0, as the 30 points of level 1 are spent; in the three-level test a
  // level ending at 38 starts the next at 8.
  expectBoardCounters("0", "10", "2");
  EXPECT_EQ(c().game.LV, 2);
  EXPECT_EQ(c().game.SOMMA, 0);
  expectButtons({false, true, true, true});
  // CONTINUA deals nothing: the hand dealt at the end of the level is played
  EXPECT_EQ(c().Lll1.caption(), "1");
  for (int p = 1; p <= 7; ++p) expectTile(p, chainWith(1)[std::size_t(p - 1)]);
}

TEST_F(Levels, ALevelEndingAtTwentyNineLeavesANewGameALoadOrTheMenu) {
  endFirstLevelAt(29);
  expectOptionsCounters("29", "1");
  // Nine hands of 3 and one of 2 fall short, so only CARICA is enabled besides NUOVA PARTITA and
  // MENU'.
  expectButtons({false, false, true, false});

  ui::click(c().menucat);
  EXPECT_TRUE(menu->visible());
  EXPECT_EQ(visibleScreens(), 1);
  openOptions();
  newGame(chainWith(2));
  expectBoardCounters("0", "10", "1");
  expectButtons({false, false, true, true});
}

TEST_F(Levels, MenuRightAfterAPassedLevelLeavesNothingToContinueOrSave) {
  endFirstLevelAt(33);
  expectButtons({true, true, true, false});
  ui::click(c().menucat);
  EXPECT_FALSE(c().Frame4.visible());
  EXPECT_TRUE(menu->visible());
  openOptions();
  // Back from the menu, CONTINUA and SALVA are off although SOMMA and the options counters still
  // hold 33.
  expectButtons({false, false, true, false});
  expectOptionsCounters("33", "1");
  EXPECT_EQ(c().game.SOMMA, 33);
}

TEST_F(Levels, FineAbandonsTheGameKeepingTheScoreBehindTheScenes) {
  // levelWorth(31) is one full chain, then nine hands of 3 and one of 0; the options screen is
  // still up, so newGame clicks on it without openOptions.
  endFirstLevelAt(31);
  newGame(chainWith(3));
  play({3, 3}, chainWith(1));
  ASSERT_EQ(c().game.SOMMA, 6);
  // A tile marked for replacement and a swap of positions 2 and 3 are left on the hand, so the
  // hand FINE deals is seen with both moves open again.
  ui::click(c().Comsost[1]);
  ui::click(c().Comscam[2]);
  ui::click(c().Comscam[3]);
  ui::click(c().SCAMBIA);

  deal(c().FINECA, chainWith(2));
  EXPECT_TRUE(c().Frame4.visible());
  EXPECT_EQ(visibleScreens(), 1);
  // The options counters show 0 and 0 and LV is 0, while SOMMA keeps the 6 points of the abandoned
  // level.
  expectOptionsCounters("0", "0");
  EXPECT_FALSE(c().Label13ca.visible());
  EXPECT_FALSE(c().Label14ca.visible());
  EXPECT_EQ(c().game.SOMMA, 6);
  EXPECT_EQ(c().game.LV, 0);
  EXPECT_EQ(c().game.ctK, 0);
  // SALVA stays as the last level left it; the new hand has both moves again
  expectButtons({false, true, true, true});
  EXPECT_TRUE(c().SOSTITCAT.enabled());
  EXPECT_TRUE(c().SCAMBIA.visible());
  for (int p = 1; p <= 5; ++p) {
    EXPECT_TRUE(c().Comsost[p].enabled());
    EXPECT_TRUE(c().Comscam[p].enabled());
    EXPECT_EQ(c().Sh[p].backColor(), catena::kNotForReplacement);
  }
  EXPECT_EQ(c().Lll1.caption(), "2");
}

TEST_F(Levels, ThreeLevelsUnderBothOptionsWithMovesThenSavedAndLoadedInALaterRun) {
  // Level 1, first option: each hand is dealt without a link; two replacements and a
  // swap make three.
  // 3 1, 4 3, 1 4, 2 4, 3 2 with 1 3 and 2 3 in reserve
  const Codes mended = {6, 11, 2, 5, 7, 1, 4};
  // Level 2, second option: two swaps make a full chain of this one.
  // 2 3, 3 2, 3 4, 2 1, 4 2 with 1 3 and 1 4 in reserve
  const Codes twoSwaps = {4, 7, 8, 3, 10, 1, 2};

  openOptions();
  newGame(mended);
  // In each hand, replacing positions 2 and 4 makes 2 links and swapping 3 and 5 makes 3; 10 × 3 =
  // 30 ends level 1, and the last deal is the first hand of level 2.
  for (int h = 0; h < 10; ++h) {
    SCOPED_TRACE(testing::Message() << "level 1, hand " << h + 1);
    ASSERT_EQ(c().Lll1.caption(), "0");
    ui::click(c().Comsost[2]);
    ui::click(c().Comsost[4]);
    ui::click(c().SOSTITCAT);
    // 3 1, 1 3, 1 4, 2 3, 3 2
    ASSERT_EQ(c().Lll1.caption(), "2");
    ui::click(c().Comscam[3]);
    ui::click(c().Comscam[5]);
    ui::click(c().SCAMBIA);
    // 3 1, 1 3, 3 2, 2 3, 1 4
    ASSERT_EQ(c().Lll1.caption(), "3");
    ASSERT_FALSE(c().SCAMBIA.visible());
    deal(c().nmcat, h < 9 ? mended : twoSwaps);
  }
  expectOptionsCounters("30", "1");
  expectButtons({true, true, true, false});

  // The option chosen before CONTINUA holds for the level it starts: the swap counter shows under
  // the second option and hides again under the first at level 3.
  ui::click(c().Optca2);
  ui::click(c().CoNTCAT);
  expectBoardCounters("0", "10", "2");
  EXPECT_TRUE(c().SCALABELCAT.visible());
  // Two swaps turn each of the first two hands into a full chain, worth 4 but not counted; then
  // ten hands of 3 follow, for 8 + 30 = 38.
  for (int h = 0; h < 12; ++h) {
    SCOPED_TRACE(testing::Message() << "level 2, hand " << h + 1);
    if (h < 2) {
      ASSERT_EQ(c().Lll1.caption(), "1");
      ui::click(c().Comscam[1]);
      ui::click(c().Comscam[2]);
      ui::click(c().SCAMBIA);
      // 3 2, 2 3, 3 4, 2 1, 4 2
      ASSERT_EQ(c().Lll1.caption(), "2");
      ui::click(c().Comscam[4]);
      ui::click(c().Comscam[5]);
      ui::click(c().SCAMBIA);
      // 3 2, 2 3, 3 4, 4 2, 2 1
      ASSERT_EQ(c().Lll1.caption(), "4");
      ASSERT_TRUE(c().Lok.visible());
      ASSERT_EQ(c().SCALABELCAT.caption(), "2");
    }
    deal(c().nmcat, h < 1 ? twoSwaps : chainWith(3));
  }
  expectOptionsCounters("38", "2");
  EXPECT_EQ(c().Label14ca.caption(), "2");
  expectButtons({true, true, true, false});

  ui::click(c().Optca1);
  ui::click(c().CoNTCAT);
  // Level 3 starts at 38 − 30 = 8 points, and ten more hands of 3 end it at 38 again.
  expectBoardCounters("8", "10", "3");
  EXPECT_FALSE(c().SCALABELCAT.visible());
  play(levelWorth(30));
  expectOptionsCounters("38", "3");
  expectButtons({true, true, true, false});
  ui::click(c().SALVACAT);
  // The file holds the score at bytes 0 and 1 and the level at bytes 40 and 41, low byte first:
  // 0x26 is 38.
  EXPECT_EQ(saveFile().left(2), QByteArray::fromHex("2600"));
  EXPECT_EQ(saveFile().mid(40, 2), QByteArray::fromHex("0300"));

  // A later run loads the game and plays level 4 from 8 points on a new hand.
  restart();
  openOptions();
  ui::click(c().CARCAT);
  expectOptionsCounters("38", "3");
  // After CARICA, CONTINUA deals a new hand and level 4 starts at 8; three hands of 2 then make
  // 14, with 7 hands left.
  deal(c().CoNTCAT, chainWith(2));
  expectBoardCounters("8", "10", "4");
  play({2, 2, 2});
  expectBoardCounters("14", "7", "4");
}

}  // namespace
