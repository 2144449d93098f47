// The three ways a game ends and what each scores under both options, the next game,
// and the end of the match at 9 games or 30 points, through the real table.

#include "domino/table.h"

using namespace dominotest;
using domino::Level;
using domino::Scoring;

namespace {

// A game to deal and play out: `deal` is scripted as the random draws, `trace` and `result` are
// what playGame and the NUOVAPARDOM caption must give, and Wxx and W2 are the values the table
// must hold once it ends.
struct Ending {
  const char* what;
  const char* deal;
  const char* trace;  // the simple player's moves, at Esperto
  const char* result;
  int Wxx, W2;
};

// Under both scorings this game leaves THUM 1 and hm1 4, the four tiles the computer holds; from
// 25 points it reaches 29, which does not end a match.
const Ending kPlayerOut{"the player goes out, the computer holds 4",
                        "35 | 33 14 23 01 04 26 03 55 24 00 02 13 36 05 | 11 34 66 56 22 46 44 06 16 25 45 12 15",
                        "s1 C s3 C d6 C s8 C d2 C s14 C s13 C d4 C s5 C- s7 C- d10 C- d11 C- d9 C s12",
                        "HAI VINTO",
                        14,
                        10};
// Under both scorings this game leaves TCOM 1 and COM1 6; from 25 points the computer reaches 31
// and the match ends.
const Ending kComputerOut{"the computer goes out, the player holds 6",
                          "44 | 36 23 11 13 26 34 56 55 66 15 16 25 33 22 | 06 45 03 46 04 35 01 02 12 24 05 14 00",
                          "s6 C P C P C P C d3 C P C s2 C s1 C d5 C P C d7 C s8 C s4 C",
                          "HAI PERSO",
                          8,
                          14};
// Per partita this counts as a game won (THUM 1); per pedina it scores only the difference, 5 - 3
// = 2, in hm1.
const Ending kBlockedWon{"blocked, 3 tiles against 5",
                         "33 | 36 03 12 46 56 23 16 66 06 45 22 05 24 34 | 13 00 02 15 26 25 04 01 11 55 35 44 14",
                         "s1 C d3 C d2 C s6 C d5 C- d4 C d7 C- d8 C- d9 C s14 C s10 C P C-",
                         "HAI VINTO",
                         11,
                         9};
// Adds nothing to any counter, so it serves to start a match and as the neutral next deal.
const Ending kBlockedDrawn{"blocked, 4 tiles against 4",
                           "45 | 06 35 46 16 02 36 14 66 15 24 55 12 03 00 | 05 26 56 04 34 22 25 33 23 01 13 11 44",
                           "d2 C s6 C s1 C s9 C s13 C s4 C s11 C s5 C d10 C s14 C- P C-",
                           "UN PARI",
                           10,
                           10};
// player-out games worth 2 and 5 points
const Ending kWorthTwo{"the player goes out, the computer holds 2",
                       "44 | 15 06 22 34 24 45 26 12 05 03 13 36 04 14 | 23 02 55 25 11 16 00 01 56 35 46 33 66",
                       "s4 C d5 C s3 C d1 C s7 C s6 C d2 C d8 C d11 C d9 C s12 C- s10 C s13 C- s14",
                       "HAI VINTO",
                       14,
                       12};
// From 29 points this win gives 34: passing 30 ends a match just as reaching it does.
const Ending kWorthFive{"the player goes out, the computer holds 5",
                        "34 | 56 03 14 44 46 55 36 06 00 25 15 45 24 04 | 12 35 01 26 11 22 05 13 33 02 66 16 23",
                        "s2 C s3 C- s4 C- s5 C s11 C s7 C s10 C s8 C s1 C- s6 C- s12 C- s13 C d14 C d9",
                        "HAI VINTO",
                        14,
                        9};

// Each test starts a match with newMatch, plays a deal out with playOut, then deals the next with
// next or a click on NUOVAPARDOM.
class DominoMatch : public DominoTest {
 protected:
  // Plays the game that is dealt to its end.
  void playOut(const Ending& e) {
    SCOPED_TRACE(e.what);
    // An ASSERT, so a game that strays from the trace stops the test before the end-of-game checks
    // read a wrong state.
    ASSERT_EQ(playGame(), e.trace);
    EXPECT_EQ(d().NUOVAPARDOM.caption(), e.result);
    EXPECT_NE(ui::shown(d().NUOVAPARDOM), nullptr);
    EXPECT_EQ(g().Wxx, e.Wxx);
    EXPECT_EQ(g().W2, e.W2);
    // Once a game ends, the pass and Commdomban buttons are off and every tile on both rows is
    // back to the idle colour.
    EXPECT_FALSE(d().passadomban.enabled());
    EXPECT_FALSE(d().Commdomban.enabled());
    for (int k = 1; k <= 14; ++k) {
      EXPECT_EQ(d().LEF[k].backColor(), domino::kIdle) << k;
      EXPECT_EQ(d().RIGHT[k].backColor(), domino::kIdle) << k;
    }
  }
  // NUOVAPARDOM with this game dealt next.
  void next(const Ending& e) {
    // The click must take every scripted draw: a click that deals no new game leaves them in the
    // script and fails here.
    random.script(drawsOf(e.deal));
    ui::click(d().NUOVAPARDOM);
    ASSERT_EQ(random.scriptLeft(), 0);
  }
  // In the order of Row::after, so a whole row compares at once.
  std::array<int, 4> counters() { return {g().THUM, g().TCOM, g().hm1, g().COM1}; }
  std::pair<QString, QString> labels() { return {d().scoredom1.caption(), d().scoredom2.caption()}; }
};

TEST_F(DominoMatch, TheThreeEndsUnderBothScorings) {
  struct Row {
    const Ending& ending;
    Scoring scoring;
    std::array<int, 4> after;  // THUM, TCOM, hm1, COM1
  };
  const Row rows[] = {
      {kPlayerOut, Scoring::PerPartita, {1, 0, 4, 0}},    {kPlayerOut, Scoring::PerPedina, {1, 0, 4, 0}},
      {kComputerOut, Scoring::PerPartita, {0, 1, 0, 6}},  {kComputerOut, Scoring::PerPedina, {0, 1, 0, 6}},
      {kBlockedWon, Scoring::PerPartita, {1, 0, 0, 0}},   {kBlockedWon, Scoring::PerPedina, {0, 0, 2, 0}},
      {kBlockedDrawn, Scoring::PerPartita, {0, 0, 0, 0}}, {kBlockedDrawn, Scoring::PerPedina, {0, 0, 0, 0}},
  };
  // Each row starts its own match, so no counter carries over from the row before.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.ending.what << (r.scoring == Scoring::PerPartita ? ", per partita" : ", per pedina"));
    newMatch(r.ending.deal, Level::Esperto, r.scoring);
    playOut(r.ending);
    EXPECT_EQ(counters(), r.after);
    // the score labels wait for the next deal
    EXPECT_EQ(labels(), (std::pair<QString, QString>{"0", "0"}));
    // The labels change only when the next game is dealt, not when a game ends.
    next(kBlockedDrawn);
    // Per partita the labels show games won (THUM, TCOM); per pedina they show points (hm1, COM1).
    const auto shown = r.scoring == Scoring::PerPartita ? std::pair{r.after[0], r.after[1]} : std::pair{r.after[2], r.after[3]};
    EXPECT_EQ(labels(), (std::pair<QString, QString>{QString::number(shown.first), QString::number(shown.second)}));
    // the next game is dealt and counted, with every tile and button back
    EXPECT_FALSE(d().NUOVAPARDOM.visible());
    EXPECT_EQ(d().domcont1.caption(), "14");
    EXPECT_EQ(d().domcont2.caption(), "13");
    for (int k = 1; k <= 14; ++k) EXPECT_NE(ui::shown(d().LEF[k]), nullptr);
    EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineNormal);
    EXPECT_EQ(d().lesx.borderColor(), domino::kGrey);
    EXPECT_EQ(d().ledx.borderColor(), domino::kGrey);
  }
}

TEST_F(DominoMatch, NineGamesEndAMatchPerPartita) {
  for (bool player : {true, false}) {
    SCOPED_TRACE(player ? "the player's ninth game" : "the computer's ninth game");
    const Ending& win = player ? kPlayerOut : kComputerOut;
    newMatch(kBlockedDrawn.deal);
    // The counters are set by hand after a drawn game, so the ninth win is the only one played.
    playOut(kBlockedDrawn);
    (player ? g().THUM : g().TCOM) = 8;
    (player ? g().TCOM : g().THUM) = 3;
    // 40 points would end a match per pedina; here it must change nothing.
    g().hm1 = 40;  // points are not the target under this option
    next(win);
    EXPECT_EQ(labels(), player ? (std::pair<QString, QString>{"8", "3"}) : (std::pair<QString, QString>{"3", "8"}));
    playOut(win);
    // Still 8 and 3 after the ninth win: the count reaches the labels only with the next click.
    EXPECT_EQ(labels(), player ? (std::pair<QString, QString>{"8", "3"}) : (std::pair<QString, QString>{"3", "8"}));

    // Kept to show that the click ending the match deals no new game.
    const auto dealt = g().mazzodom;
    random.script(drawsOf(kPlayerOut.deal));
    ui::click(d().NUOVAPARDOM);
    EXPECT_EQ(labels(), player ? (std::pair<QString, QString>{"9", "3"}) : (std::pair<QString, QString>{"3", "9"}));
    EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineOver);
    // All 28 scripted draws are left: the match is over and nothing is drawn.
    EXPECT_EQ(random.scriptLeft(), 28);  // no new game
    EXPECT_EQ(g().mazzodom, dealt);
    EXPECT_EQ(d().NUOVAPARDOM.caption(), win.result);
    EXPECT_NE(ui::shown(d().NUOVAPARDOM), nullptr);
    ui::click(d().NUOVAPARDOM);  // writes the same labels again, nothing more
    EXPECT_EQ(g().mazzodom, dealt);
    EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineOver);

    // FINE is the only way on: a fresh deal, and GIOCO starts again from 0
    ui::click(d().FINEDOM);
    // FINE deals afresh with the draws the ended match left in the script.
    EXPECT_EQ(random.scriptLeft(), 0);
    EXPECT_TRUE(d().FRAME5.visible());
    EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineNormal);
    ui::click(d().giocodom);
    EXPECT_EQ(counters(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(labels(), (std::pair<QString, QString>{"0", "0"}));
  }
}

// Per pedina a match ends once a player's points reach 30 or more after the next click; the game
// count plays no part.
TEST_F(DominoMatch, ThirtyPointsEndAMatchPerPedina) {
  struct Row {
    const char* what;
    int before;  // the player's points
    const Ending& win;
    int after;
    bool over;
  };
  const Row rows[] = {
      {"28 and a win worth 2", 28, kWorthTwo, 30, true},
      {"29 and a win worth 5", 29, kWorthFive, 34, true},
      {"25 and a win worth 4", 25, kPlayerOut, 29, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    newMatch(kBlockedDrawn.deal, Level::Esperto, Scoring::PerPedina);
    playOut(kBlockedDrawn);
    g().hm1 = std::int16_t(r.before);
    // Eight games won would end a match after one more win per partita; here it must not.
    g().THUM = 8;  // games are not the target under this option
    next(r.win);
    playOut(r.win);
    EXPECT_EQ(g().hm1, r.after);
    random.script(drawsOf(kBlockedDrawn.deal));
    ui::click(d().NUOVAPARDOM);
    EXPECT_EQ(d().scoredom1.caption(), QString::number(r.after));
    EXPECT_EQ(d().FINEDOM.backColor(), r.over ? domino::kFineOver : domino::kFineNormal);
    EXPECT_EQ(d().NUOVAPARDOM.visible(), r.over);
    // An ended match draws nothing (28 left); a match still on deals the next game and takes all
    // of them.
    EXPECT_EQ(random.scriptLeft(), r.over ? 28 : 0);
  }

  // the computer reaches 30 as well: 25 and a game won with 6 tiles left over
  newMatch(kBlockedDrawn.deal, Level::Esperto, Scoring::PerPedina);
  playOut(kBlockedDrawn);
  g().COM1 = 25;
  next(kComputerOut);
  playOut(kComputerOut);
  // No draws are scripted: the match is over, so this click deals nothing.
  ui::click(d().NUOVAPARDOM);
  // The player has 0 from the drawn game; the computer has 25 + 6 = 31.
  EXPECT_EQ(labels(), (std::pair<QString, QString>{"0", "31"}));
  EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineOver);
}

}  // namespace
