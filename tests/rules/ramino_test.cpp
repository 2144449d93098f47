// Ramino without the window: the meld tests, the deal, the computer's turn at both
// levels from scripted hands, and whole games of random legal actions.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "../ramino/deck.h"
#include "common/random.h"
#include "ramino/raminomodel.h"
#include "ramino/raminorules.h"

using namespace ramino;

namespace {

struct Three {
  int a, b, d;
};

// The three cards in the order given, as (rank, suit).
Three cardsOf(const char* text) {
  const auto c = deck::cards(QString::fromLatin1(text));
  return {c.at(0), c.at(1), c.at(2)};
}

bool playerMeld(const char* text) {
  const Three t = cardsOf(text);
  return isMeld(i16(t.a % 13), i16(t.b % 13), i16(t.d % 13), i16(t.a / 13 + 1), i16(t.b / 13 + 1), i16(t.d / 13 + 1));
}

bool computerMeld(const char* text) {
  const Three t = cardsOf(text);
  const auto r = [](int n) { return i16(n % 13); };
  const auto s = [](int n) { return i16(n / 13 + 1); };
  return isComputerSet(r(t.a), r(t.b), r(t.d)) || isComputerRun(r(t.a), r(t.b), r(t.d), s(t.a), s(t.b), s(t.d));
}

TEST(RaminoMeld, ThePlayersTest) {
  struct Case {
    const char* cards;
    bool meld;
  };
  const Case cases[] = {
      // sets of any suits
      {"Ka Kb Kc", true},
      {"Kd Ka Kc", true},
      {"5a 5b 5d", true},
      {"Aa Ab Ac", true},
      // A-2-3 of one suit in any order
      {"Aa 2a 3a", true},
      {"3b Ab 2b", true},
      {"2c 3c Ac", true},
      // Q-K-A of one suit in every slot order
      {"Qa Ka Aa", true},
      {"Qa Aa Ka", true},
      {"Ka Qa Aa", true},
      {"Ka Aa Qa", true},
      {"Aa Qa Ka", true},
      {"Aa Ka Qa", true},
      // other runs
      {"Jd Qd Kd", true},
      {"9b 10b Jb", true},
      {"7c 5c 6c", true},
      // no wrap, no mixed suits, no gaps
      {"Ka Aa 2a", false},
      {"Aa 2a Ka", false},
      {"Qa Ka Ab", false},
      {"10a Jb Qa", false},
      {"10a Jb Qc", false},
      {"2a 4a 6a", false},
      {"2a 3a 5a", false},
      {"Ja Qa Aa", false},
      // two equal and one different
      {"5a 5b 6a", false},
      {"5a 6a 5b", false},
      {"Ka Kb Ac", false},
  };
  for (const Case& c : cases) EXPECT_EQ(playerMeld(c.cards), c.meld) << c.cards;
}

TEST(RaminoMeld, TheComputerTakesAceTwoThreeButNotQueenKingAce) {
  for (const char* yes : {"Aa 2a 3a", "3a Aa 2a", "2b Ab 3b", "Ja Qa Ka", "Kc Kd Ka", "7d 8d 9d"})
    EXPECT_TRUE(computerMeld(yes)) << yes;
  for (const char* no : {"Qa Ka Aa", "Aa Qa Ka", "Ka Aa Qa", "Ka Aa 2a", "10a Jb Qa", "5a 5b 6a", "2a 4a 6a"})
    EXPECT_FALSE(computerMeld(no)) << no;
}

// ------------------------------------------------------------------ a game in the model

class RaminoGame : public ::testing::Test {
 protected:
  // A new match whose first deal gives these cards.
  void deal(const deck::Runs& runs) {
    deck::script(random, runs);
    g.formLoad(random);
    ASSERT_EQ(random.scriptLeft(), 0);
  }
  int card(const char* text) { return deck::card(QString::fromLatin1(text)); }
  std::vector<i16> statuses() { return {g.statram.begin() + kComputerFirst, g.statram.begin() + kComputerDrawn}; }
  std::vector<i16> groups(std::initializer_list<int> positions) {
    std::vector<i16> out;
    for (int p : positions) out.push_back(g.grupram[std::size_t(p)]);
    return out;
  }
  // The player lets the table card go back where it was: the computer's turn follows.
  void passTurn() {
    g.tavoloram_Click();
    g.ramlas_Click();
    ASSERT_TRUE(g.ramturncom);
  }

  vb::Random random;
  Game g;
};

TEST_F(RaminoGame, TheDealPlaces51DistinctCardsAndStartsAfresh) {
  for (int seed = 0; seed < 20; ++seed) {
    g.formLoad(random);
    std::set<int> dealt(g.mazram.begin(), g.mazram.begin() + 51);
    EXPECT_EQ(dealt.size(), 51u);
    EXPECT_EQ(g.mazram[51], 0);
    for (int p = 0; p < kPositions; ++p) {
      EXPECT_EQ(g.cardAt(p), g.mazram[std::size_t(p)]) << p;
      EXPECT_EQ(g.statram[std::size_t(p)], kLoose);
    }
    EXPECT_EQ(g.dt, kStockFirst);
    EXPECT_EQ(g.vmx2, 0);
    EXPECT_EQ(g.c, 0);
    EXPECT_EQ(g.lib, 0);
    EXPECT_EQ(g.LVr, 0);
    EXPECT_EQ(g.scrollMax, 0);
    EXPECT_EQ(g.scrollValue, 0);
    EXPECT_EQ(std::count(g.visualShown.begin(), g.visualShown.end(), true), 0);
    const std::vector<int> inPlay = g.cardsInPlay();
    EXPECT_EQ(inPlay.size(), 49u);
    EXPECT_EQ(std::set<int>(inPlay.begin(), inPlay.end()).size(), 49u);
  }
}

TEST_F(RaminoGame, TheHistoryShowsTheNewestCardAndTheViewerOneAtATime) {
  deal({{22, "Ka"}, {23, "2b 3b 4b 5b"}});
  g.historyPush();
  EXPECT_EQ(g.vmx2, 1);
  EXPECT_EQ(g.scrollMax, 0);
  EXPECT_EQ(g.scrollValue, 0);
  EXPECT_TRUE(g.visualShown[0]);  // shown at once, though the value stays 0
  EXPECT_EQ(g.visualCard[0], card("Ka"));
  g.valram[kTable] = 5;  // another table card: 6b
  g.semram[kTable] = 2;
  g.historyPush();
  EXPECT_EQ(g.scrollValue, 1);
  EXPECT_FALSE(g.visualShown[0]);
  EXPECT_TRUE(g.visualShown[1]);
  g.setScrollValue(0);
  EXPECT_TRUE(g.visualShown[0]);
  EXPECT_FALSE(g.visualShown[1]);
  g.setScrollValue(7);  // beyond the maximum
  EXPECT_EQ(g.scrollValue, 1);
  EXPECT_TRUE(g.visualShown[1]);
  // a new deal empties the history, whatever place was shown
  g.avvioRAM(random);
  EXPECT_EQ(g.scrollValue, 0);
  EXPECT_EQ(std::count(g.visualShown.begin(), g.visualShown.end(), true), 0);
}

// ------------------------------------------------------------------ the computer's turn

TEST_F(RaminoGame, MeldsOfTheDealAreFoundAtTheFirstTurnInSearchOrder) {
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    // 10..20: the fives make a set, 2c 3c 4c a run; the table card and the stock card help nothing
    deal({{10, "5a 7b 5b 2c 3c 5c 4c 9d Kd 8a Jb"}, {22, "Qc"}, {23, "6d"}});
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(statuses(), (std::vector<i16>{2, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(groups({10, 12, 15}), (std::vector<i16>{0, 0, 0}));  // sets before runs
    EXPECT_EQ(groups({13, 14, 16}), (std::vector<i16>{1, 1, 1}));
    EXPECT_EQ(g.LVr, 2);
    EXPECT_EQ(g.cardAt(kTable), card("6d"));  // the loose drawn card given up
    EXPECT_EQ(g.vmx2, 1);
    EXPECT_EQ(g.visualCard[0], card("Qc"));
    EXPECT_EQ(g.dt, 24);
    EXPECT_FALSE(g.over());
    // awaiting the player's draw again
    EXPECT_TRUE(g.mazzoram);
    EXPECT_TRUE(g.tavoloram);
    EXPECT_FALSE(g.ramturncom);
    EXPECT_FALSE(g.ramcomp);  // hidden again once the expert draws from the stock
  }
}

TEST_F(RaminoGame, ThreeDealtMeldsWinTheFirstTurnAndLayOutTheMeldsInOrder) {
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    deal({{10, "4a 4b 4c 7d 8d 9d Jb Jc Jd 2a Kc"}, {22, "6b"}, {23, "5b"}});
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(g.sw3, 9);
    EXPECT_TRUE(g.ramper);
    EXPECT_EQ(g.ComRAM1, 1);
    EXPECT_TRUE(g.Continuaramino);
    EXPECT_FALSE(g.ramComOn);
    EXPECT_FALSE(g.mazzoram || g.tavoloram || g.ramturncom);
    EXPECT_FALSE(g.ramcomp);
    EXPECT_TRUE(g.avvram);
    // meld 0 the fours, 1 the jacks (sets first), 2 the run; each in position order
    const std::pair<int, int> layout[] = {{10, 600},  {11, 1200}, {12, 1800}, {16, 2400}, {17, 3000},
                                          {18, 3600}, {13, 4200}, {14, 4800}, {15, 5400}};
    for (const auto& [p, left] : layout) {
      EXPECT_TRUE(g.raminShown[std::size_t(p)]) << p;
      EXPECT_EQ(g.raminLeft[std::size_t(p)], left) << p;
    }
    EXPECT_FALSE(g.raminShown[19]);
    EXPECT_FALSE(g.raminShown[20]);
    if (level == Level::Esperto) {
      // nothing drawn, nothing passed over
      EXPECT_EQ(g.dt, 23);
      EXPECT_EQ(g.vmx2, 0);
      EXPECT_EQ(g.cardAt(kTable), card("6b"));
    } else {
      EXPECT_EQ(g.dt, 24);
      EXPECT_EQ(g.vmx2, 1);
      EXPECT_EQ(g.cardAt(kTable), card("5b"));
    }
  }
}

TEST_F(RaminoGame, SearchCases) {
  struct Case {
    const char* what;
    const char* hand;  // positions 10..20
    const char* drawn;
    std::vector<i16> statuses;  // 10..20 after the turn
    const char* table;          // the card given up
    const char* handAfter;
  };
  const Case cases[] = {
      {"four of a rank: the set takes the first three, the fourth makes a run",
       "9a 3b 9b 9c 9d 10d Jd 2a 5b 7c Kb",
       "6a",
       {2, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0},
       "6a",
       "9a 3b 9b 9c 9d 10d Jd 2a 5b 7c Kb"},
      {"four of a rank: the fourth stays loose",
       "9a 9b 9c 9d 2a 4b 6c 8d Jb Kc Qd",
       "5a",
       {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
       "5a",
       "9a 9b 9c 9d 2a 4b 6c 8d Jb Kc Qd"},
      {"ace, two, three is a run",
       "Aa 2a 3a 6b 8c 10d Qb 4c 7d 9a Jc",
       "5b",
       {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
       "5b",
       "Aa 2a 3a 6b 8c 10d Qb 4c 7d 9a Jc"},
      {"queen, king, ace is not",
       "Qb Kb Ab 6a 8c 10d 2c 4c 7d 9a Jc",
       "5d",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "5d",
       "Qb Kb Ab 6a 8c 10d 2c 4c 7d 9a Jc"},
      {"three suits of one rank make a set",
       "7a 7b 7d 2a 4c 6b 9c Jd Kb 3c Qa",
       "5a",
       {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
       "5a",
       "7a 7b 7d 2a 4c 6b 9c Jd Kb 3c Qa"},
      {"a drawn card that pairs takes the place of the first loose card",
       "5a 9b 2c 4d 6a 8b 10c Qd Kb 3a Jc",
       "5c",
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "9b",
       "5a 5c 2c 4d 6a 8b 10c Qd Kb 3a Jc"},
      {"a drawn card that pairs is given up when nothing is loose",
       "Aa Ab 2a 2b 6c 7c 8c Jd Jc Jb 9a",
       "9b",
       {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1},
       "9b",
       "Aa Ab 2a 2b 6c 7c 8c Jd Jc Jb 9a"},
      {"a meld-completing card replaces the first paired card",
       "Aa Ab 2a 2b 6c 7c 8c 5d 5c Jb Jc",
       "Jd",
       {2, 1, 1, 1, 2, 2, 2, 1, 1, 2, 2},
       "Aa",
       "Jd Ab 2a 2b 6c 7c 8c 5d 5c Jb Jc"},
      {"a meld-completing card replaces the first loose card",
       "4a 4b 9c Jd 2b 6c 8d 10a Qb Kc 3d",
       "4d",
       {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
       "9c",
       "4a 4b 4d Jd 2b 6c 8d 10a Qb Kc 3d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deal({{10, c.hand}, {22, "Kd"}, {23, c.drawn}});
    passTurn();
    g.ramturncom_Click(Level::Principiante);
    EXPECT_EQ(statuses(), c.statuses);
    EXPECT_EQ(g.cardAt(kTable), card(c.table));
    const std::vector<int> hand = deck::cards(QString::fromLatin1(c.handAfter));
    for (int p = kComputerFirst; p <= kComputerLast; ++p) EXPECT_EQ(g.cardAt(p), hand[std::size_t(p - kComputerFirst)]) << p;
  }
}

TEST_F(RaminoGame, PairMarksAreFoundAgainAtEveryTurn) {
  // Turn 1: every hand card is paired or melded, and the jack drawn completes a set, so
  // it takes the place of the first paired card, 5a. Its partner 5b is left alone.
  // Turn 2: 2a completes the twos and the computer wins. 5b, no longer paired, is the
  // first loose card and goes to the table; a pair mark kept from turn 1 would have
  // given up the king at 11 instead.
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    deal({{10, "5a Kb Kc 5b Ja Jb 6c 7c 8c 2d 2c"}, {22, "9d"}, {23, "Jc 2a"}});
    passTurn();
    g.ramturncom_Click(level);
    ASSERT_EQ(g.cardAt(kTable), card("5a"));
    ASSERT_EQ(g.cardAt(10), card("Jc"));
    // at the expert level the 5a on the table pairs with 5b, and is left there
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(g.cardAt(kTable), card("5b"));
    EXPECT_EQ(g.cardAt(13), card("2a"));
    EXPECT_EQ(g.cardAt(11), card("Kb"));
    EXPECT_EQ(statuses(), (std::vector<i16>{2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(g.dt, 25);
    EXPECT_TRUE(g.ramper);
  }
}

TEST_F(RaminoGame, ACardTakenIntoTheHandBringsItsMeldNumberToTheWin) {
  // The jack that completes the jacks takes the place of 2a at 18. The search numbered
  // the fours 0, the jacks 1 (sets first) and the run 2, so the win lays out the jacks
  // with 18 among them before the run.
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    const bool expert = level == Level::Esperto;
    deal({{10, "4a 4b 4c 7d 8d 9d Jb Jc 2a 6b Kc"}, {22, expert ? "Jd" : "5d"}, {23, expert ? "5d" : "Jd"}});
    passTurn();
    g.ramturncom_Click(level);
    ASSERT_TRUE(g.ramper);
    EXPECT_EQ(g.cardAt(18), card("Jd"));
    EXPECT_EQ(g.grupram[18], 1);
    const std::pair<int, int> layout[] = {{10, 600},  {11, 1200}, {12, 1800}, {16, 2400}, {17, 3000},
                                          {18, 3600}, {13, 4200}, {14, 4800}, {15, 5400}};
    for (const auto& [p, left] : layout) {
      EXPECT_TRUE(g.raminShown[std::size_t(p)]) << p;
      EXPECT_EQ(g.raminLeft[std::size_t(p)], left) << p;
    }
    EXPECT_FALSE(g.raminShown[19]);
    EXPECT_FALSE(g.raminShown[20]);
  }
}

TEST_F(RaminoGame, AMeldedCardIsNeverGivenUp) {
  // The hand holds a set and a run from the deal; whatever the table and the stock
  // give later, those cards stay melded at their positions.
  deal({{10, "4a 4b 4c 7d 8d 9d 2a 6b 10c Qd Kb"}, {22, "Jc"}});
  passTurn();
  g.ramturncom_Click(Level::Principiante);
  const std::array<i16, kPositions> melded = g.statram;
  std::vector<int> before;
  for (int p = kComputerFirst; p <= kComputerLast; ++p) before.push_back(g.cardAt(p));
  for (int turn = 0; turn < 10 && !g.over(); ++turn) {
    passTurn();
    g.ramturncom_Click(turn % 2 ? Level::Esperto : Level::Principiante);
    for (int p = kComputerFirst; p <= kComputerLast; ++p)
      if (melded[std::size_t(p)] == kMelded) {
        EXPECT_EQ(g.statram[std::size_t(p)], kMelded) << p;
        EXPECT_EQ(g.cardAt(p), before[std::size_t(p - kComputerFirst)]) << p;
      }
  }
}

TEST_F(RaminoGame, TheExpertTakesATableCardThatCompletesAMeld) {
  deal({{10, "4a 4b 9c Jd 2b 6c 8d 10a Qb Kc 3d"}, {22, "4d"}, {23, "5a"}});
  passTurn();
  g.ramturncom_Click(Level::Esperto);
  EXPECT_EQ(g.cardAt(12), card("4d"));  // in place of the first loose card
  EXPECT_EQ(g.statram[12], kMelded);
  EXPECT_EQ(g.cardAt(kTable), card("9c"));
  EXPECT_EQ(g.dt, 23);  // nothing drawn
  EXPECT_EQ(g.vmx2, 0);
  EXPECT_TRUE(g.ramcomp);  // "Carta pescata" shows the card taken
  EXPECT_TRUE(g.raminShown[kComputerDrawn]);
  EXPECT_EQ(g.cardAt(kComputerDrawn), card("4d"));
  EXPECT_TRUE(g.mazzoram && g.tavoloram);
}

TEST_F(RaminoGame, TheExpertLeavesATableCardThatOnlyPairsAndDrawsALooseCard) {
  // The table card pairs with 4a but completes nothing: it goes into the history and
  // the stock card is drawn. That card starts loose (it does not keep the pair mark
  // the table card had at position 21), so it is given up and the hand stays.
  deal({{10, "4a 9c Jd 2b 6c 8d 10a Qb Kc 3d 7a"}, {22, "4d"}, {23, "5b"}});
  passTurn();
  g.ramturncom_Click(Level::Esperto);
  EXPECT_EQ(g.vmx2, 1);
  EXPECT_EQ(g.visualCard[0], card("4d"));
  EXPECT_EQ(g.dt, 24);
  EXPECT_EQ(g.cardAt(kTable), card("5b"));
  EXPECT_EQ(g.cardAt(10), card("4a"));
  EXPECT_EQ(g.cardAt(11), card("9c"));
  EXPECT_EQ(g.statram[kComputerDrawn], kLoose);
  EXPECT_FALSE(g.ramcomp);
}

TEST_F(RaminoGame, TheLastStockCardEndsTheGameDrawnUnlessTheComputerWins) {
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    // no win: a drawn game, CONTINUA shown whatever the scores
    deal({{10, "4a 9c Jd 2b 6c 8d 10a Qb Kc 3d 7a"}, {22, "5d"}, {50, "Ab"}});
    g.ComRAM1 = 8;
    g.ply1 = 8;
    g.dt = 50;
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(g.dt, 51);
    EXPECT_TRUE(g.rampar);
    EXPECT_FALSE(g.ramper);
    EXPECT_TRUE(g.Continuaramino);
    EXPECT_EQ(g.ComRAM1, 8);
    EXPECT_FALSE(g.ramComOn || g.ramComArrows);
    EXPECT_FALSE(g.mazzoram || g.tavoloram || g.ramturncom);

    // the last card completes the third meld: the computer's win, not a drawn game
    deal({{10, "4a 4b 4c 7d 8d 9d Jb Jc 2a 6b Kc"}, {22, "5d"}, {50, "Jd"}});
    g.dt = 50;
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(g.dt, 51);
    EXPECT_TRUE(g.ramper);
    EXPECT_FALSE(g.rampar);
    EXPECT_EQ(g.ComRAM1, 1);
  }
}

TEST_F(RaminoGame, TheComputersNinthWinEndsTheMatch) {
  deal({{10, "4a 4b 4c 7d 8d 9d Jb Jc Jd 2a Kc"}, {22, "6b"}});
  g.ComRAM1 = 8;
  passTurn();
  g.ramturncom_Click(Level::Esperto);
  EXPECT_EQ(g.ComRAM1, 9);
  EXPECT_TRUE(g.ramper);
  EXPECT_FALSE(g.Continuaramino);
}

TEST_F(RaminoGame, MoreThanNineMeldedCardsAreTheComputersWin) {
  // Three melds dealt, and the two kings make a fourth with the card at 21: nothing in
  // the hand can be given up, eleven cards are melded, and the computer has won.
  for (Level level : {Level::Principiante, Level::Esperto}) {
    SCOPED_TRACE(int(level));
    // the expert tries the king on the table, the beginner draws it from the stock
    const bool expert = level == Level::Esperto;
    deal({{10, "4a 4b 4c 7d 8d 9d Jb Jc Jd Ka Kb"}, {22, expert ? "Kc" : "6b"}, {23, expert ? "5a" : "Kc"}});
    passTurn();
    g.ramturncom_Click(level);
    EXPECT_EQ(g.sw3, 11);
    EXPECT_TRUE(g.ramper);
    EXPECT_FALSE(g.rampar);
    EXPECT_EQ(g.ComRAM1, 1);
    EXPECT_FALSE(g.mazzoram || g.tavoloram || g.ramturncom);
    // melds 0, 1 and 2 are shown: the fours, the jacks and the kings' two hand cards
    std::vector<int> shown;
    for (int p = kComputerFirst; p <= kComputerLast; ++p)
      if (g.raminShown[std::size_t(p)]) shown.push_back(p);
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 16, 17, 18, 19, 20}));
    EXPECT_EQ(g.raminLeft[20], 4800);
    const std::vector<int> inPlay = g.cardsInPlay();
    EXPECT_EQ(std::set<int>(inPlay.begin(), inPlay.end()).size(), 49u);
  }
}

// ------------------------------------------------------------------ random games

// Plays one game to its end by pressing random enabled buttons, checking what must
// hold after every press.
class RandomPlayer {
 public:
  RandomPlayer(Game& g, unsigned seed) : g_(g), rng_(seed) {}

  // Presses until the game is over; false when it never ended.
  bool play(Level level) {
    for (int press = 0; press < 20000; ++press) {
      if (g_.over()) return true;
      // 0..8 card buttons, 9 MAZZO, 10 TAVOLO, 11 Lascia, 12 swap, 13 computer, 14 a meld
      std::vector<int> choices;
      if (g_.ramComOn)
        for (int k = 0; k < kHandSlots; ++k) choices.push_back(k);
      if (g_.ramComOn && g_.lib == 0 && !meldInHand().empty())
        for (int w = 0; w < 20; ++w) choices.push_back(14);
      if (g_.ramComOn && g_.lib == 1)
        for (int w = 0; w < 40; ++w) choices.push_back(15);
      if (g_.mazzoram)
        for (int w = 0; w < 20; ++w) choices.push_back(16);
      for (int w = 0; w < 3; ++w) {
        if (g_.mazzoram) choices.push_back(9);
        if (g_.tavoloram) choices.push_back(10);
        if (g_.ramlas) choices.push_back(11);
        if (g_.scambiaram) choices.push_back(12);
        if (g_.ramturncom) choices.push_back(13);
      }
      if (choices.empty()) return false;
      const int choice = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng_)];
      press1(choice, level);
      check();
      if (::testing::Test::HasFailure()) return true;
    }
    return false;
  }

 private:
  void press1(int choice, Level level) {
    if (choice < kHandSlots) return g_.ramCom_Click(choice);
    switch (choice) {
      case 14:
        // what a player who sees a meld does: clear the selection, then click its cards
        for (int k = 0; k < kHandSlots; ++k)
          if (g_.selected(k)) g_.ramCom_Click(k);
        for (int k : meldInHand()) g_.ramCom_Click(k);
        return;
      case 15:
        return keepOrLetGo();
      case 16:
        // the table card when it goes with a hand card, else the stock
        for (int a = 0; a < kHandSlots; ++a)
          if (!g_.melded(a) && partners(std::size_t(a), std::size_t(kTable))) return g_.tavoloram_Click();
        return g_.mazzoram_Click();
      case 9:
        return g_.mazzoram_Click();
      case 10:
        return g_.tavoloram_Click();
      case 11:
        return g_.ramlas_Click();
      case 12:
        return g_.scambiaram_Click();
      default: {
        // a melded computer card stays where it is, melded, whatever the turn does
        std::vector<std::pair<int, int>> melded;
        for (int p = kComputerFirst; p <= kComputerLast; ++p)
          if (g_.statram[std::size_t(p)] == kMelded) melded.emplace_back(p, g_.cardAt(p));
        g_.ramturncom_Click(level);
        for (const auto& [p, n] : melded) {
          ASSERT_EQ(g_.statram[std::size_t(p)], kMelded);
          ASSERT_EQ(g_.cardAt(p), n);
        }
      }
    }
  }

  // Keeps the drawn card in place of a card outside the melds when it makes a meld
  // with two of them, and lets it go otherwise.
  // Two cards that may go into one meld: one rank, or one suit and at most two ranks apart.
  bool partners(std::size_t x, std::size_t y) const {
    const auto& v = g_.valram;
    const auto& s = g_.semram;
    return v[x] == v[y] || (s[x] == s[y] && std::abs(v[x] - v[y]) <= 2);
  }

  void keepOrLetGo() {
    const auto& v = g_.valram;
    const auto& s = g_.semram;
    const auto d = std::size_t(kPlayerDrawn);
    auto lonely = [&](int k) {
      for (int o = 0; o < kHandSlots; ++o)
        if (o != k && !g_.melded(o) && partners(std::size_t(k), std::size_t(o))) return false;
      return true;
    };
    for (int a = 0; a < kHandSlots; ++a)
      for (int b = a + 1; b < kHandSlots; ++b) {
        if (g_.melded(a) || g_.melded(b) ||
            !isMeld(v[std::size_t(a)], v[std::size_t(b)], v[d], s[std::size_t(a)], s[std::size_t(b)], s[d]))
          continue;
        for (int k = 0; k < kHandSlots; ++k)
          if (k != a && k != b && !g_.melded(k)) return g_.ramCom_Click(k);
      }
    for (int a = 0; a < kHandSlots; ++a)
      if (!g_.melded(a) && partners(std::size_t(a), d))
        for (int k = 0; k < kHandSlots; ++k)
          if (k != a && !g_.melded(k) && lonely(k)) return g_.ramCom_Click(k);
    g_.ramlas_Click();
  }

  // Three slots outside the laid melds whose cards make a meld, or none.
  std::vector<int> meldInHand() const {
    for (int a = 0; a < kHandSlots; ++a)
      for (int b = a + 1; b < kHandSlots; ++b)
        for (int d = b + 1; d < kHandSlots; ++d) {
          if (g_.melded(a) || g_.melded(b) || g_.melded(d)) continue;
          const auto& v = g_.valram;
          const auto& s = g_.semram;
          if (isMeld(v[std::size_t(a)], v[std::size_t(b)], v[std::size_t(d)], s[std::size_t(a)], s[std::size_t(b)],
                     s[std::size_t(d)]))
            return {a, b, d};
        }
    return {};
  }

  void check() {
    const std::vector<int> inPlay = g_.cardsInPlay();
    ASSERT_EQ(inPlay.size(), 49u);
    ASSERT_EQ(std::set<int>(inPlay.begin(), inPlay.end()).size(), 49u);
    ASSERT_LE(g_.vmx2, 28);
    ASSERT_LE(std::count(g_.visualShown.begin(), g_.visualShown.end(), true), 1);
    ASSERT_GE(g_.dt, kStockFirst);
    ASSERT_LE(g_.dt, kStockEnd);
    int selected = 0;
    for (int t = 0; t < kHandSlots; t += 3) {
      const int yellow = int(g_.melded(t)) + int(g_.melded(t + 1)) + int(g_.melded(t + 2));
      ASSERT_TRUE(yellow == 0 || yellow == 3) << "triple " << t;
      for (int k = t; k < t + 3; ++k) selected += g_.selected(k) ? 1 : 0;
    }
    ASSERT_EQ(selected, g_.c);
    ASSERT_LE(g_.c, 3);
    for (int p = kComputerFirst; p <= kComputerLast; ++p)
      ASSERT_TRUE(g_.statram[std::size_t(p)] >= 0 && g_.statram[std::size_t(p)] <= 2);
    ASSERT_LE(int(g_.rampar) + int(g_.ramvin) + int(g_.ramper), 1);
  }

  Game& g_;
  std::mt19937 rng_;
};

// The next deal, drawn from a seeded generator, so that every run repeats.
void scriptSeed(vb::Random& random, unsigned seed) {
  std::mt19937 values(seed);
  std::vector<double> draws(600);
  for (double& x : draws) x = std::generate_canonical<double, 32>(values);
  random.script(std::move(draws));
}

class RaminoRandomGames : public ::testing::TestWithParam<Level> {};

TEST_P(RaminoRandomGames, EveryGameEndsAndKeepsItsCardsApart) {
  const Level level = GetParam();
  int wins = 0, losses = 0, drawn = 0;
  for (unsigned seed = 1; seed <= 250; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    vb::Random random;
    scriptSeed(random, seed * 10);
    Game g;
    g.formLoad(random);
    RandomPlayer player(g, seed);
    // several games of one match, each dealt by CONTINUA
    for (int game = 0; game < 3; ++game) {
      ASSERT_TRUE(player.play(level));
      if (::testing::Test::HasFailure()) return;
      wins += g.ramvin;
      losses += g.ramper;
      drawn += g.rampar;
      ASSERT_TRUE(g.Continuaramino);
      scriptSeed(random, seed * 10 + unsigned(game) + 1);
      g.Continuaramino_Click(random);
    }
  }
  // every ending happens
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
  EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, RaminoRandomGames, ::testing::Values(Level::Principiante, Level::Esperto),
                         [](const auto& info) { return info.param == Level::Principiante ? "Principiante" : "Esperto"; });

}  // namespace
