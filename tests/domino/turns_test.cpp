// The computer's turn through the real table: its choice at both levels, passing on
// both sides, the colours that tell whose turn it is, and the blocked game.

#include <map>
#include <sstream>

#include "domino/table.h"

using namespace dominotest;
using domino::kGrey;
using domino::kIdle;
using domino::kLaid;
using domino::kPassed;
using domino::kPlayable;
using domino::kStuck;
using domino::Level;

namespace {

class DominoTurns : public DominoTest {
 protected:
  // Plays the game move by move as the trace says, checking each move and, after the
  // moves numbered in `turns`, the colours of the turn.
  void follow(const std::string& trace, const std::map<int, Turn>& turns) {
    std::istringstream moves(trace);
    std::string expected;
    for (int n = 1; moves >> expected; ++n) {
      SCOPED_TRACE(testing::Message() << "move " << n << " " << expected);
      const bool computers = expected[0] == 'C';
      ASSERT_EQ(computers ? computerMove() : playerMove(), expected);
      if (computers) EXPECT_EQ(g().ss, domino::kNoKind);
      if (auto it = turns.find(n); it != turns.end()) EXPECT_EQ(turn(), it->second);
      // the player's turn comes with PASSA exactly when no tile fits
      if (!d().NUOVAPARDOM.visible() && !d().Commdomban.enabled())
        EXPECT_EQ(d().passadomban.enabled(), !domino::holdsFit(g().held(d().handShown()), g().a0, g().b0));
    }
  }
};

// The opening (3,5); the player holds no 3 and no 5 and has all the tiles of 0, 1, 2,
// 4 and 6 but (6,6), so the list is 3, 5, 6, 0, 1, 2, 4. The computer's first tile is
// (2,5), its (3,3) comes later.
const char* kLevels = "35 | 00 01 02 04 06 11 12 14 16 22 24 26 44 46 | 25";

TEST_F(DominoTurns, TheExpertLeavesTheValueThePlayerLacksTheBeginnerLaysTheFirstTileThatFits) {
  newMatch(kLevels, Level::Esperto);
  EXPECT_EQ(turn(), (Turn{kGrey, kGrey, kIdle, true, false, false}));
  pass();
  EXPECT_EQ(computerMove(), "C");
  EXPECT_EQ(g().ordinedom, (std::vector<std::int16_t>{3, 5, 6, 0, 1, 2, 4}));
  // (3,3) as dealt at the left end keeps 3 open: the player still cannot move
  EXPECT_EQ(g().id, 21);
  EXPECT_EQ(g().shows(g().leftEnd), (Tile{3, 3}));
  EXPECT_EQ(d().wwwdom2.picture(), d().dominPicture(21));
  EXPECT_EQ(d().wwwdom.picture(), d().blank);
  EXPECT_EQ(g().fuoridom[21], 1);
  EXPECT_EQ(g().a0, 3);
  EXPECT_EQ(g().b0, 5);
  EXPECT_EQ(d().domcont2.caption(), "12");
  EXPECT_EQ(d().peddom[7 + 3].caption(), "5");  // (0,3) (1,3) (2,3) (3,4) (3,6) left
  EXPECT_EQ(turn(), (Turn{kStuck, kStuck, kIdle, true, false, false}));

  newMatch(kLevels, Level::Principiante);
  pass();
  EXPECT_EQ(computerMove(), "C");
  // (2,5) reversed at the right end
  EXPECT_EQ(g().id, 15);
  EXPECT_EQ(g().shows(g().rightEnd), (Tile{5, 2}));
  EXPECT_EQ(d().wwwdom.picture(), d().dominPicture(15 + domino::kTiles));
  EXPECT_EQ(g().b0, 2);
  EXPECT_EQ(turn(), (Turn{kGrey, kLaid, kPlayable, false, false, false}));
  for (int v = 0; v < 7; ++v) EXPECT_EQ(d().peddom[v].backColor(), v == 3 || v == 2 ? 0x000000FFu : 0x00FFFFFFu) << v;
}

TEST_F(DominoTurns, PassingOnBothSidesUntilTheGameIsBlocked) {
  // The opening (0,0): the player holds no 0 and passes at once. Later the computer
  // passes while the player can still lay a tile (red), then while the player cannot
  // (orange); the player passes and the computer finds nothing again: blocked.
  newMatch("00 | 36 14 12 46 11 33 35 15 24 45 13 16 22 66 | 44 56 02 26 03 05 34 06 01 55 04 25 23");
  EXPECT_EQ(turn(), (Turn{kGrey, kGrey, kIdle, true, false, false}));
  follow("P C d3 C P C d7 C P C d2 C s1 C d5 C s8 C- s11 C s4 C s10 C s9 C s12 C- P C-",
         {
             {1, {kGrey, kGrey, kIdle, false, true, false}},            // passed: the computer's turn
             {3, {kGrey, kLaid, kIdle, false, true, false}},            // the player laid at the right
             {18, {kPassed, kPassed, kPlayable, false, false, false}},  // the computer passed
             {28, {kStuck, kStuck, kIdle, true, false, false}},         // passed again, and the player is stuck
             {29, {kStuck, kStuck, kIdle, false, true, false}},         // the player's pass leaves the frames
             {30, {kStuck, kStuck, kIdle, false, false, true}},         // nobody can move
         });
  EXPECT_EQ(d().NUOVAPARDOM.caption(), "HAI PERSO");  // 3 tiles left against 1
  EXPECT_EQ(ui::shown(d().NUOVAPARDOM) != nullptr, true);
  EXPECT_EQ(g().Wxx, 11);
  EXPECT_EQ(g().W2, 13);
  EXPECT_EQ(g().TCOM, 1);
  EXPECT_EQ(g().COM1, 0);                   // only the selected scoring counts a blocked game
  EXPECT_EQ(d().scoredom2.caption(), "0");  // shown with the next deal
}

TEST_F(DominoTurns, TheComputerGoingOutEndsTheGameAndTheLastTestStillColoursTheFrames) {
  newMatch("03 | 11 13 16 15 36 55 23 33 26 01 14 45 04 22 | 44 34 05 00 02 12 06 56 24 25 35 66 46");
  follow("d2 C d1 C d3 C s7 C d10 C d9 C d5 C s4 C d6 C s11 C s12 C s13 C P C",
         {{26, {kStuck, kStuck, kIdle, false, false, true}}});
  EXPECT_EQ(d().NUOVAPARDOM.caption(), "HAI PERSO");
  EXPECT_EQ(g().W2, 14);
  EXPECT_EQ(g().Wxx, 12);
  EXPECT_EQ(g().TCOM, 1);
  EXPECT_EQ(g().COM1, 2);
  EXPECT_EQ(d().domcont2.caption(), "0");
  for (int v = 7; v < 14; ++v) EXPECT_EQ(d().peddom[v].caption(), "0");
  // the computer's tiles were never shown: only the line holds them
  for (int s = domino::kFirstComputerSlot; s <= domino::kLastComputerSlot; ++s) EXPECT_EQ(g().fuoridom[std::size_t(s)], 1);
}

TEST_F(DominoTurns, ThePlayerGoingOutWins) {
  newMatch("35 | 33 14 23 01 04 26 03 55 24 00 02 13 36 05 | 11 34 66 56 22 46 44 06 16 25 45 12 15");
  follow("s1 C s3 C d6 C s8 C d2 C s14 C s13 C d4 C s5 C- s7 C- d10 C- d11 C- d9 C s12",
         {{18, {kPassed, kPassed, kPlayable, false, false, false}}, {27, {kLaid, kGrey, kIdle, false, false, true}}});
  EXPECT_EQ(d().NUOVAPARDOM.caption(), "HAI VINTO");
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(ui::shown(d().domin[k]), nullptr);
    EXPECT_EQ(ui::shown(d().LEF[k]), nullptr);
  }
  EXPECT_EQ(d().domcont1.caption(), "0");
  for (int v = 0; v < 7; ++v) EXPECT_EQ(d().peddom[v].caption(), "0");
}

}  // namespace
