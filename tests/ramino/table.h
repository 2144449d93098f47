#pragma once
// Ramino through its real screens on a room of its own: scripted deals, the buttons a
// player presses, and what the table must show in each state of a game.

#include <QFontMetrics>

#include "deck.h"
#include "ramino/ramino.h"
#include "support/gameroom.h"
#include "support/ui.h"

namespace ramtest {

using ramino::Game;

// A hand of three melds for the player: slots 0-2, 3-5, 6-8.
inline const deck::Runs kPlayerWins = {{0, "Aa 2a 3a 7b 7c 7d Jd Qd Kd"}, {10, "5a 9b 2c 6d 10a Kb 4c 8d Qa 3b Jc"}, {22, "6b"}};
// A hand of three melds for the computer, which wins at its first turn at either level.
inline const deck::Runs kComputerWins = {{10, "4a 4b 4c 7d 8d 9d Jb Jc Jd 2a Kc"}, {22, "6b"}, {23, "5b"}};
// A deal that ends drawn at either level when the player draws from the stock and
// lets every card go.
inline const deck::Runs kDrawn = {
    {0,
     "4b 10d 8a 5d Kb 5a Ac 10b Jd 9b 6c 9a 7d Kc Qa 8c 7a 8b Ab Jb Ka 10a 7b Qb 2d 7c Ad 6a 2a 2b 5b Ja Jc 2c 10c 3a "
     "3b 6b 3c 6d Aa 3d 9d Qd 9c 4a 4c Kd Qc 4d 5c"}};

enum class State { AwaitingDraw, Holding, HandedOver, GameOver, MatchOver };

class RaminoTest : public ui::GameRoom<Ramino> {
 protected:
  // The start-up deal: the player's three melds unless a test fixture says otherwise.
  virtual deck::Runs startDeal() const { return kPlayerWins; }

  void SetUp() override {
    deck::script(random, startDeal());
    GameRoom::SetUp();
    ASSERT_EQ(random.scriptLeft(), 0);
  }

  Ramino& r() { return *game; }
  Game& m() { return game->model; }

  // From the menu through the options screen to the table, at a level.
  void play(ramino::Level level = ramino::Level::Esperto) {
    open(r().frame6);
    ui::click(level == ramino::Level::Principiante ? r().Opram1 : r().Opram2);
    ui::click(r().GIOCORAM);
    ASSERT_TRUE(r().Frame6bis.visible());
  }

  // Presses a button that deals, with the deal giving these cards.
  void dealWith(vb::CommandButton& button, const deck::Runs& runs) {
    deck::script(random, runs);
    ui::click(button);
    ASSERT_EQ(random.scriptLeft(), 0);
  }

  static vb::Picture face(const char* card) { return Ramino::ramcar(deck::card(QString::fromLatin1(card))); }
  vb::Picture slot(int p) { return r().ramin[p].picture(); }

  void clickSlots(std::initializer_list<int> which) {
    for (int p : which) ui::click(r().ramCom[p]);
  }

  // The player lets the table card go back where it was; the computer plays.
  void passAndLetTheComputerPlay() {
    ui::click(r().tavoloram);
    ui::click(r().ramlas);
    ui::click(r().ramturncom);
  }

  std::vector<vb::Colour> frames() {
    std::vector<vb::Colour> out;
    for (int p = 0; p < ramino::kHandSlots; ++p) out.push_back(r().Ramfr[p].backColor());
    return out;
  }

  // What the player can press in each state of a game.
  void expectState(State s) {
    const bool awaiting = s == State::AwaitingDraw, holding = s == State::Holding, handedOver = s == State::HandedOver;
    const bool over = s == State::GameOver || s == State::MatchOver;
    EXPECT_EQ(r().mazzoram.enabled(), awaiting);
    EXPECT_EQ(r().tavoloram.enabled(), awaiting);
    EXPECT_EQ(r().ramturncom.enabled(), handedOver);
    EXPECT_EQ(r().ramlas.enabled(), holding);
    for (int p = 0; p < ramino::kHandSlots; ++p) {
      SCOPED_TRACE(p);
      const vb::CommandButton& b = r().ramCom[p];
      EXPECT_EQ(b.enabled(), !over);
      if (over) continue;
      EXPECT_EQ(b.backColor(), holding ? ramino::kArrowsColour : ramino::kSegnaColour);
      EXPECT_EQ(b.picture(), holding ? Ramino::rampul2 : Ramino::rampul1);
    }
    if (!over) EXPECT_EQ(r().scambiaram.enabled(), !holding && m().c == 2);
    EXPECT_EQ(ui::shown(r().Continuaramino) != nullptr, s == State::GameOver);
    EXPECT_NE(ui::shown(r().ALTRORAM), nullptr);
    EXPECT_TRUE(r().ALTRORAM.enabled());
  }
};

}  // namespace ramtest
