// The computer's turn as the table shows it: its win laid out as three melds, the card
// it takes from the table at the expert level, and the level read at every turn.

#include "table.h"

using namespace ramtest;
using ramino::Level;

namespace {

class RaminoComputer : public RaminoTest {
 protected:
  deck::Runs startDeal() const override { return kComputerWins; }
};

TEST_F(RaminoComputer, ItsWinShowsTheNineMeldedCardsInARow) {
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    if (level == Level::Esperto) {
      dealWith(r().ramesc, kComputerWins);
      ui::click(r().Opram2);
      ui::click(r().GIOCORAM);
    } else {
      play(level);
    }
    passAndLetTheComputerPlay();
    EXPECT_NE(ui::shown(r().ramper), nullptr);
    EXPECT_EQ(r().PRAMC.caption(), "1");
    expectState(State::GameOver);
    EXPECT_EQ(ui::shown(r().ramcomp), nullptr);
    ASSERT_NE(ui::shown(r().avvram), nullptr);
    // meld 0 the fours, 1 the jacks, 2 the run, at Left 600 to 5400
    const int order[] = {10, 11, 12, 16, 17, 18, 13, 14, 15};
    const char* cards[] = {"4a", "4b", "4c", "Jb", "Jc", "Jd", "7d", "8d", "9d"};
    for (int k = 0; k < 9; ++k) {
      const vb::PictureBox& card = r().ramin[order[k]];
      QWidget* w = ui::shown(card);
      ASSERT_NE(w, nullptr) << order[k];
      EXPECT_EQ(card.left(), 600 * (k + 1));
      EXPECT_EQ(w->x(), 40 * (k + 1));
      EXPECT_EQ(card.picture(), face(cards[k]));
    }
    EXPECT_EQ(ui::shown(r().ramin[19]), nullptr);
    EXPECT_EQ(ui::shown(r().ramin[20]), nullptr);
    // CONTINUA hides the computer's cards and deals the next game, the score kept
    dealWith(r().Continuaramino, kPlayerWins);
    EXPECT_EQ(ui::shown(r().avvram), nullptr);
    for (int k = 10; k <= 21; ++k) EXPECT_FALSE(r().ramin[k].visible()) << k;
    EXPECT_EQ(r().PRAMC.caption(), "1");
    expectState(State::AwaitingDraw);
  }
}

TEST_F(RaminoComputer, TheLevelIsReadAtEveryTurn) {
  // a table card that completes the computer's pair of fours
  const deck::Runs offer = {{10, "4a 4b 9c Jd 2b 6c 8d 10a Qb Kc 3d"}, {22, "4d"}, {23, "5a"}};
  play(Level::Principiante);
  dealWith(r().ALTRORAM, offer);
  passAndLetTheComputerPlay();
  // the beginner never tries the table card and never shows what it draws
  EXPECT_EQ(ui::shown(r().ramcomp), nullptr);
  EXPECT_EQ(r().visualram.picture(), face("4d"));
  EXPECT_EQ(r().cartatr.picture(), face("5a"));

  dealWith(r().ramesc, offer);
  ui::click(r().Opram2);
  ui::click(r().GIOCORAM);
  passAndLetTheComputerPlay();
  // the expert takes it: "Carta pescata" shows it, the history stays empty
  ASSERT_NE(ui::shown(r().ramcomp), nullptr);
  EXPECT_EQ(r().lcpram.caption(), "Carta pescata");
  EXPECT_NE(ui::shown(r().ramin[21]), nullptr);
  EXPECT_EQ(r().ramin[21].picture(), face("4d"));
  EXPECT_EQ(r().cartatr.picture(), face("9c"));
  EXPECT_EQ(ui::shown(r().visualram), nullptr);
  EXPECT_EQ(m().dt, 23);
  expectState(State::AwaitingDraw);

  // on its next turn it draws from the stock and the frame goes away
  passAndLetTheComputerPlay();
  EXPECT_EQ(ui::shown(r().ramcomp), nullptr);
  EXPECT_EQ(m().dt, 24);
}

TEST_F(RaminoComputer, ThePlayersWinHidesTheCardTheComputerTook) {
  // the player holds three melds; the expert takes the six on the table for its sixes
  const deck::Runs deal = {{0, "Aa 2a 3a 7b 7c 7d Jd Qd Kd"}, {10, "6a 6c 9b 2c 10a Kb 4c 8d Qa 3b Jc"}, {22, "6b"}};
  play(Level::Esperto);
  dealWith(r().ALTRORAM, deal);
  passAndLetTheComputerPlay();
  ASSERT_NE(ui::shown(r().ramcomp), nullptr);
  EXPECT_EQ(r().ramin[21].picture(), face("6b"));
  clickSlots({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_NE(ui::shown(r().ramvin), nullptr);
  EXPECT_EQ(ui::shown(r().ramcomp), nullptr);
  expectState(State::GameOver);
}

TEST_F(RaminoComputer, ItsNinthWinEndsTheMatch) {
  play(Level::Esperto);
  m().ComRAM1 = 8;
  passAndLetTheComputerPlay();
  EXPECT_EQ(r().PRAMC.caption(), "9");
  expectState(State::MatchOver);
  EXPECT_NE(ui::shown(r().ramper), nullptr);
}

}  // namespace
