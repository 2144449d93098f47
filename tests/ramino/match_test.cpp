// Whole matches through the window at both levels, and games of random clicks that
// check after every click that the table shows the game as it stands.

#include <random>
#include <set>

#include "table.h"

using namespace ramtest;
using ramino::Level;

namespace {

enum class Outcome { PlayerWins, ComputerWins, Drawn };

class RaminoMatch : public RaminoTest, public ::testing::WithParamInterface<Level> {
 protected:
  // Plays the game on the table to the end its deal was made for.
  void playOut(Outcome outcome) {
    switch (outcome) {
      case Outcome::PlayerWins:
        clickSlots({0, 1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_NE(ui::shown(r().ramvin), nullptr);
        break;
      case Outcome::ComputerWins:
        passAndLetTheComputerPlay();
        ASSERT_NE(ui::shown(r().ramper), nullptr);
        break;
      case Outcome::Drawn:
        // the player draws from the stock and lets every card go, until the stock is used up
        for (int turn = 0; !m().over(); ++turn) {
          ASSERT_LT(turn, 28);
          ui::click(r().mazzoram);
          if (m().over()) break;
          ui::click(r().ramlas);
          ui::click(r().ramturncom);
        }
        ASSERT_NE(ui::shown(r().rampar), nullptr);
        EXPECT_EQ(m().dt, 51);
        EXPECT_EQ(r().VScrollram1.maximum(), m().vmx2 - 1);
        break;
    }
  }

  static const deck::Runs& dealFor(Outcome outcome) {
    return outcome == Outcome::PlayerWins ? kPlayerWins : outcome == Outcome::ComputerWins ? kComputerWins : kDrawn;
  }

  // Plays a whole match of these games and checks the board after each.
  void playMatch(const std::vector<Outcome>& games) {
    int player = 0, computer = 0;
    for (std::size_t k = 0; k < games.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "game " << k + 1);
      if (k > 0) dealWith(r().Continuaramino, dealFor(games[k]));
      playOut(games[k]);
      player += games[k] == Outcome::PlayerWins;
      computer += games[k] == Outcome::ComputerWins;
      EXPECT_EQ(r().PRAMH.caption(), QString::number(player));
      EXPECT_EQ(r().PRAMC.caption(), QString::number(computer));
      const bool last = k + 1 == games.size();
      expectState(last ? State::MatchOver : State::GameOver);
    }
    EXPECT_TRUE(player == 9 || computer == 9);
  }
};

TEST_P(RaminoMatch, ThePlayerWinsAMatchOfWinsLossesAndDrawnGames) {
  play(GetParam());
  dealWith(r().ALTRORAM, kDrawn);
  std::vector<Outcome> games = {Outcome::Drawn, Outcome::ComputerWins, Outcome::PlayerWins, Outcome::ComputerWins};
  games.insert(games.end(), 8, Outcome::PlayerWins);
  playMatch(games);
  EXPECT_EQ(r().PRAMH.caption(), "9");
  EXPECT_EQ(r().PRAMC.caption(), "2");
  // a new match from ALTRA PARTITA
  dealWith(r().ALTRORAM, kPlayerWins);
  EXPECT_EQ(r().PRAMH.caption(), "0");
  expectState(State::AwaitingDraw);
}

TEST_P(RaminoMatch, TheComputerWinsAMatchOfWinsLossesAndDrawnGames) {
  play(GetParam());
  std::vector<Outcome> games = {Outcome::PlayerWins, Outcome::Drawn, Outcome::ComputerWins, Outcome::Drawn};
  games.insert(games.end(), 8, Outcome::ComputerWins);
  playMatch(games);
  EXPECT_EQ(r().PRAMC.caption(), "9");
  EXPECT_EQ(r().PRAMH.caption(), "1");
  // ESCI leaves with a new match waiting
  dealWith(r().ramesc, kPlayerWins);
  EXPECT_TRUE(r().frame6.visible());
  EXPECT_EQ(r().PRAMC.caption(), "0");
}

INSTANTIATE_TEST_SUITE_P(BothLevels, RaminoMatch, ::testing::Values(Level::Principiante, Level::Esperto),
                         [](const auto& info) { return info.param == Level::Principiante ? "Principiante" : "Esperto"; });

// ------------------------------------------------------------------ random clicks

class RaminoRandomClicks : public RaminoMatch {
 protected:
  // Presses a button that deals, the deal drawn from the test's own generator.
  void dealRandomly(vb::CommandButton& button) {
    std::vector<double> draws(600);
    for (double& x : draws) x = std::generate_canonical<double, 32>(rng);
    random.script(std::move(draws));
    ui::click(button);
  }

  // The controls show the model: colours, pictures, enabled and visible flags, captions.
  void checkTable() {
    const Game& g = m();
    for (int p = 0; p < 9; ++p) {
      ASSERT_EQ(r().Ramfr[p].backColor(), g.frameColour[std::size_t(p)]);
      ASSERT_EQ(slot(p), Ramino::ramcar(g.cardAt(p)));
      ASSERT_EQ(r().ramCom[p].enabled(), g.ramComOn);
    }
    ASSERT_EQ(r().cartatr.picture(), Ramino::ramcar(g.cardAt(ramino::kTable)));
    ASSERT_EQ(r().mazzoram.enabled(), g.mazzoram);
    ASSERT_EQ(r().tavoloram.enabled(), g.tavoloram);
    ASSERT_EQ(r().ramturncom.enabled(), g.ramturncom);
    ASSERT_EQ(r().ramlas.enabled(), g.ramlas);
    ASSERT_EQ(r().scambiaram.enabled(), g.scambiaram);
    ASSERT_EQ(r().PRAMC.caption(), QString::number(g.ComRAM1));
    ASSERT_EQ(r().PRAMH.caption(), QString::number(g.ply1));
    // a control is on screen exactly when it and its containers are visible
    std::vector<const vb::Control*> controls = {&r().Ramfr[9], &r().Frame19b, &r().visualram, &r().avvram,        &r().ramcomp,
                                                &r().rampar,   &r().ramvin,   &r().ramper,    &r().Continuaramino};
    for (int k = 10; k <= 21; ++k) controls.push_back(&r().ramin[k]);
    for (const vb::Control* c : controls) {
      bool visible = true;
      for (const vb::Control* up = c; up; up = up->parent()) visible = visible && up->visible();
      ASSERT_EQ(ui::shown(*c) != nullptr, visible);
    }
    // the game's own invariants
    const std::vector<int> inPlay = g.cardsInPlay();
    ASSERT_EQ(std::set<int>(inPlay.begin(), inPlay.end()).size(), 49u);
    ASSERT_LE(g.vmx2, 28);
    for (int t = 0; t < 9; t += 3) {
      const int yellow = int(g.melded(t)) + int(g.melded(t + 1)) + int(g.melded(t + 2));
      ASSERT_TRUE(yellow == 0 || yellow == 3);
    }
  }

  std::mt19937 rng;
};

TEST_P(RaminoRandomClicks, GamesOfRandomClicksEndAndTheTableKeepsUp) {
  play(GetParam());
  rng.seed(GetParam() == Level::Principiante ? 11 : 12);
  dealRandomly(r().ALTRORAM);
  std::vector<vb::CommandButton*> buttons = {&r().mazzoram, &r().tavoloram, &r().ramlas, &r().scambiaram, &r().ramturncom};
  for (int p = 0; p < 9; ++p) buttons.push_back(&r().ramCom[p]);
  int ended = 0;
  for (int game = 0; game < 40; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game);
    int clicks = 0;
    while (!m().over()) {
      ASSERT_LT(++clicks, 3000) << "the game never ended";
      std::vector<vb::CommandButton*> live;
      for (vb::CommandButton* b : buttons)
        if (ui::shown(*b) && b->enabled()) live.push_back(b);
      // the draw buttons and the computer's turn come up more often than single cards
      for (vb::CommandButton* b : {&r().mazzoram, &r().tavoloram, &r().ramlas, &r().ramturncom})
        if (b->enabled()) live.insert(live.end(), 4, b);
      ASSERT_FALSE(live.empty());
      ui::click(*live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(rng)]);
      checkTable();
      if (HasFatalFailure()) return;
    }
    ++ended;
    dealRandomly(ui::shown(r().Continuaramino) ? r().Continuaramino : r().ALTRORAM);
    checkTable();
  }
  EXPECT_EQ(ended, 40);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, RaminoRandomClicks, ::testing::Values(Level::Principiante, Level::Esperto),
                         [](const auto& info) { return info.param == Level::Principiante ? "Principiante" : "Esperto"; });

}  // namespace
