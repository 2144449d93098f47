// Whole hands through the real table: the buttons a player presses, with scripted deals.

#include "common/random.h"
#include "poker/poker.h"
#include "support/gameroom.h"
#include "support/poker_notation.h"
#include "support/ui.h"

using namespace poker;

namespace {

// One-letter names for the frame colours, so that each expected row of five frames reads at a
// glance: P plain, M marked, G main rank, L second rank, Y the top of a straight.
constexpr vb::Colour P = kPlainFrame, M = kMarkedFrame, G = kMainRank, L = kSecondRank, Y = kStraightTop;

// Dealt is a hand waiting for CAMBIA CARTE (Command33), ShownDown is after the exchange with
// points given, and Over is when a score has passed the match limit and the result label is up.
enum class TableState { Dealt, ShownDown, Over };

// Each test starts on Frame2, the options screen, so a click on GIOCO (Command44) or a choice of
// options works from a known place.
class PokerTable : public ui::GameRoom<Poker> {
 protected:
  void SetUp() override {
    GameRoom::SetUp();
    open(pk().Frame2);
    ASSERT_TRUE(pk().Frame2.visible());
  }

  // The game owned by the room, so tests can reach its controls and fields directly.
  Poker& pk() { return *game; }

  // Presses a button that deals, with the deck starting with these cards: positions
  // 0..4 the player's hand, 5..9 the replacements, 10..14 the computer's, 15 its spare.
  void dealWith(vb::CommandButton& button, const char* deck) {
    // The script must be set before the click, because the click is what uses the draws. The 52
    // gives the deck size that the card numbers are drawn from.
    random.script(vb::drawsFor(notation::numbers(QString::fromLatin1(deck)), 52));
    ui::click(button);
  }
  // Op1/Op2 and Option3/Option4 are pairs, so one click picks one value of each.
  // StartValuesAndCursors shows Op2 and Option4 as the defaults, so a test that never calls this
  // plays PerConfigurazione at Alta.
  void chooseOptions(Scoring scoring, Difficulty difficulty) {
    ui::click(scoring == Scoring::PerMano ? pk().Op1 : pk().Op2);
    ui::click(difficulty == Difficulty::Normale ? pk().Option3 : pk().Option4);
  }

  // Looks up the face image of the first card in the notation, such as "5a", in Picture11, so it
  // can be compared with what a slot shows.
  vb::Picture face(const char* card) { return pk().Picture11[std::size_t(notation::numbers(QString::fromLatin1(card)).front())]; }
  // frames(0) reads the player's five frames and frames(5) the computer's, since Frame11 holds the
  // player's slots at 0..4 and the computer's at 5..9.
  std::array<vb::Colour, 5> frames(int first) {
    std::array<vb::Colour, 5> c;
    for (int k = 0; k < 5; ++k) c[std::size_t(k)] = pk().Frame11[first + k].backColor();
    return c;
  }

  // Command15 and Command55 are checked in every state because they stay shown and enabled
  // throughout.
  void expectState(TableState s) {
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(ui::shown(pk().Command22[k]) != nullptr, s == TableState::Dealt) << "Segna " << k;
    EXPECT_EQ(pk().Command33.enabled(), s == TableState::Dealt);
    // Command11 is not checked while Dealt, because it can be either way then: off after GIOCO or
    // NUOVA MANO, but still on after INIZIO from a shown-down hand (see InizioInEveryState).
    if (s != TableState::Dealt) EXPECT_EQ(pk().Command11.enabled(), s == TableState::ShownDown);
    EXPECT_EQ(pk().result.visible(), s == TableState::Over);
    for (vb::CommandButton* b : {&pk().Command15, &pk().Command55}) {
      EXPECT_NE(ui::shown(*b), nullptr);
      EXPECT_TRUE(b->enabled());
    }
  }
  // A new hand clears everything the last exchange set: all frames plain, both result captions a
  // single space, both scores on white, and the computer's five slots (10..14) showing ufo instead
  // of faces.
  void expectFreshDeal() {
    expectState(TableState::Dealt);
    EXPECT_EQ(frames(0), (std::array<vb::Colour, 5>{P, P, P, P, P}));
    EXPECT_EQ(frames(5), (std::array<vb::Colour, 5>{P, P, P, P, P}));
    EXPECT_EQ(pk().humres.caption(), " ");
    EXPECT_EQ(pk().comres.caption(), " ");
    EXPECT_EQ(pk().hum1.backColor(), vb::kWhite);
    EXPECT_EQ(pk().comp1.backColor(), vb::kWhite);
    for (int p = 10; p <= 14; ++p) EXPECT_EQ(pk().Pictt[p].picture(), pk().ufo);
  }
};

// The value and suit tables run by card number: card 27 has value 27 % 13 = 1 and suit 27 / 13 + 1
// = 3.
TEST_F(PokerTable, StartValuesAndCursors) {
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().comp1.caption(), "0");
  for (int n = 0; n < 52; ++n) {
    EXPECT_EQ(pk().valcpok[std::size_t(n)], n % 13);
    EXPECT_EQ(pk().semcpok[std::size_t(n)], n / 13 + 1);
  }
  EXPECT_TRUE(pk().Op2.value());
  EXPECT_TRUE(pk().Option4.value());
  for (vb::CommandButton* b :
       {&pk().menupok, &pk().Command44, &pk().Command11, &pk().Command15, &pk().Command33, &pk().Command55}) {
    EXPECT_TRUE(b->customPointer()) << b->caption().toStdString();
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand) << b->caption().toStdString();
  }
  for (vb::OptionButton* op : {&pk().Op1, &pk().Op2, &pk().Option3, &pk().Option4}) {
    EXPECT_TRUE(op->customPointer());
    EXPECT_EQ(op->mouseIcon(), vb::Pointer::Arrow);
  }
  EXPECT_FALSE(pk().Command22[0].customPointer());  // the deal gives it
  ui::click(pk().menupok);
  EXPECT_TRUE(menu->visible());
  EXPECT_EQ(visibleScreens(), 1);
}

// In this deck the player gets 5a 5b Kc 9d 2a. The replacements are 5c Kd 4a 6b 8c, the computer
// gets 3a 3b 8d Jd Qa, and the spare is 7b.
TEST_F(PokerTable, GiocoMarkExchangeAndNewHand) {
  dealWith(pk().Command44, "5a 5b Kc 9d 2a  5c Kd 4a 6b 8c  3a 3b 8d Jd Qa  7b");
  EXPECT_FALSE(pk().Frame2.visible());
  EXPECT_TRUE(pk().Frame2BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  expectFreshDeal();
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().Pictt[0].picture(), face("5a"));
  EXPECT_EQ(pk().Pictt[4].picture(), face("2a"));
  EXPECT_EQ(pk().picttPicture(5), face("5c"));
  EXPECT_EQ(pk().picttPicture(15), face("7b"));
  for (int k = 0; k <= 4; ++k) {
    EXPECT_TRUE(pk().Command22[k].customPointer());
    EXPECT_EQ(pk().Command22[k].mouseIcon(), vb::Pointer::Hand);
  }

  // each click toggles a mark once
  ui::click(pk().Command22[2]);
  ui::click(pk().Command22[3]);
  ui::click(pk().Command22[3]);
  ui::click(pk().Command22[3]);
  ui::click(pk().Command22[0]);
  ui::click(pk().Command22[0]);
  // Slot 2 was pressed once and slot 3 three times, so both end marked; slot 0 was pressed twice,
  // so it ends unmarked.
  EXPECT_EQ(frames(0), (std::array<vb::Colour, 5>{P, P, M, M, P}));

  ui::click(pk().Command33);
  // the king and the nine gave way to the first two replacements
  EXPECT_EQ(pk().Pictt[2].picture(), face("5c"));
  EXPECT_EQ(pk().Pictt[3].picture(), face("Kd"));
  EXPECT_EQ(pk().Pictt[0].picture(), face("5a"));
  EXPECT_EQ(pk().humres.caption(), "tris   5");
  // After the exchange the hand is 5a 5b 5c Kd 2a, so only the three fives take the main-rank
  // colour.
  EXPECT_EQ(frames(0), (std::array<vb::Colour, 5>{G, G, G, P, P}));
  EXPECT_EQ(pk().dot, kThreeOfAKind);
  EXPECT_EQ(pk().ply, 4);
  // the computer shows its cards and keeps its pair of threes
  EXPECT_EQ(pk().Pictt[10].picture(), face("3a"));
  EXPECT_EQ(pk().Pictt[14].picture(), face("Qa"));
  EXPECT_EQ(pk().aa1, kKeep);
  EXPECT_EQ(pk().comres.caption(), "coppia   3");
  EXPECT_EQ(frames(5), (std::array<vb::Colour, 5>{G, G, P, P, P}));
  EXPECT_EQ(pk().rt, kPair);
  EXPECT_EQ(pk().com, 1);
  // per combination, Alta: the player's four points
  EXPECT_EQ(pk().hum1.caption(), "4");
  EXPECT_EQ(pk().hum1.backColor(), vb::kYellow);
  EXPECT_EQ(pk().comp1.caption(), "0");
  EXPECT_EQ(pk().comp1.backColor(), vb::kWhite);
  expectState(TableState::ShownDown);

  // NUOVA MANO deals from the shown-down state and keeps the player's 4 points. It then goes off
  // until the next exchange.
  dealWith(pk().Command11, "Aa 3b 5c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  expectFreshDeal();
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "4");
  EXPECT_EQ(pk().Pictt[0].picture(), face("Aa"));
}

// Neither hand is changed by the player's marks here. Only the computer's exchange and the scores
// differ between the two deals.
TEST_F(PokerTable, NoMarksKeepTheHandAndAllMarksTakeTheReplacementsInOrder) {
  dealWith(pk().Command44, "Aa 3b 5c 7d 9a  2c 4d 6a 8b 10c  5a 5b Kc 9d 2a  Kb");
  ui::click(pk().Command33);
  EXPECT_EQ(pk().Pictt[0].picture(), face("Aa"));
  EXPECT_EQ(pk().humres.caption(), " ");
  EXPECT_EQ(pk().dot, kNothing);
  EXPECT_EQ(pk().ply, 0);
  EXPECT_EQ(frames(0), (std::array<vb::Colour, 5>{P, P, P, P, P}));
  // the computer swaps its nine for the spare king: kings and fives
  EXPECT_EQ(pk().aa1, 13);
  EXPECT_EQ(pk().Pictt[13].picture(), face("Kb"));
  EXPECT_EQ(pk().comres.caption(), "doppia coppia   K/5");
  EXPECT_EQ(frames(5), (std::array<vb::Colour, 5>{L, L, G, G, P}));
  EXPECT_EQ(pk().comp1.caption(), "2");
  EXPECT_EQ(pk().comp1.backColor(), vb::kYellow);

  // The second hand has all five slots marked. Each slot takes the replacement at the same
  // position, and the scores from the first hand stay.
  dealWith(pk().Command11, "Aa 3b 5c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  for (int k = 0; k <= 4; ++k) ui::click(pk().Command22[k]);
  ui::click(pk().Command33);
  const char* replacements[] = {"2c", "4d", "6a", "8b", "10c"};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(pk().Pictt[k].picture(), face(replacements[k]));
  EXPECT_EQ(pk().humres.caption(), " ");
  EXPECT_EQ(pk().aa1, kNoChoice);  // nothing to gain: the computer's cards stay
  EXPECT_EQ(pk().Pictt[10].picture(), face("Jd"));
  EXPECT_EQ(pk().comres.caption(), " ");
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().comp1.caption(), "2");
}

TEST_F(PokerTable, StraightTopsTurnYellow) {
  chooseOptions(Scoring::PerMano, Difficulty::Normale);
  // The player holds 10 through ace. The computer's 4b 5a 6a 7a 8a plus the spare 9a lets it swap
  // slot 10 for a five-card run in one suit.
  dealWith(pk().Command44, "10a Jb Qc Kd Aa  2c 3d 4a 5c 6d  4b 5a 6a 7a 8a  9a");
  ui::click(pk().Command33);
  EXPECT_EQ(pk().humres.caption(), "scala");
  EXPECT_EQ(pk().scalpok[0], 0);
  EXPECT_EQ(frames(0), (std::array<vb::Colour, 5>{P, P, P, P, Y}));
  // the four makes way for the nine of the same suit
  EXPECT_EQ(pk().aa1, 10);
  EXPECT_EQ(pk().comres.caption(), "scala reale");
  EXPECT_EQ(pk().scalpok[1], 8);
  // The yellow frame is on the computer's first slot because the 9a now sits there as the top of
  // its run.
  EXPECT_EQ(frames(5), (std::array<vb::Colour, 5>{Y, P, P, P, P}));
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().comp1.caption(), "1");
}

// Aces against kings: at Normale the tie-break gives the player the hand, at Alta the
// computer takes every tie of class.
TEST_F(PokerTable, TheOptionsChosenBeforeTheMatchDecideTheScore) {
  const struct {
    Scoring scoring;
    Difficulty difficulty;
    const char* hum;
    const char* comp;
  } rows[] = {{Scoring::PerMano, Difficulty::Normale, "1", "0"},
              {Scoring::PerMano, Difficulty::Alta, "0", "1"},
              {Scoring::PerConfigurazione, Difficulty::Normale, "1", "0"},
              {Scoring::PerConfigurazione, Difficulty::Alta, "0", "1"}};
  // Each row ends with Command55, which returns to Frame2 with both scores at 0, so the next row's
  // options and deal start a fresh match.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << int(row.scoring) << " " << int(row.difficulty));
    chooseOptions(row.scoring, row.difficulty);
    dealWith(pk().Command44, "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Kc Kd 2a 6b Jc  4b");
    ui::click(pk().Command33);
    EXPECT_EQ(pk().hum1.caption(), row.hum);
    EXPECT_EQ(pk().comp1.caption(), row.comp);
    ui::click(pk().Command55);
  }
}

// Hands of one class at Normale, per combination: each side's tie-break values land in
// its own slots (player 0, 2, 4; computer 1, 3, 5) and the higher one takes its points.
TEST_F(PokerTable, TiesOfClassCompareBothSidesValues) {
  const struct {
    const char* what;
    const char* deck;  // no card marked; the computer keeps its hand
    std::array<std::int16_t, 6> sparpok;
    std::array<std::int16_t, 2> scalpok;
    const char* hum;
    const char* comp;
  } rows[] = {
      {"K/5 against K/5, the ace kicker wins",
       "Ka Kb 5a 5b Aa  2c 4d 6a 8b 10c  Kc Kd 5c 5d 9a  2a",
       {12, 12, 4, 4, 13, 8},
       {0, 0},
       "2",
       "0"},
      {"K/5 against K/5, equal kickers",
       "Ka Kb 5a 5b 9b  2c 4d 6a 8b 10c  Kc Kd 5c 5d 9a  2a",
       {12, 12, 4, 4, 8, 8},
       {0, 0},
       "0",
       "0"},
      {"full 3/A against full 5/2", "3a 3b 3c Ad Aa  2c 4d 6a 8b 10c  5a 5b 5c 2b 2d  7d", {2, 4, 13, 1, 0, 0}, {0, 0}, "0", "7"},
      {"10-J-Q-K-A against 9-K", "10a Jb Qc Kd Aa  2c 4d 6a 8b 3c  9b 10c Jd Qa Kb  2d", {0, 0, 0, 0, 0, 0}, {0, 12}, "0", "5"},
  };
  // The tie-break arrays are cleared before each deal, so values a previous row left in unused
  // slots cannot match or spoil the expected arrays.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    chooseOptions(Scoring::PerConfigurazione, Difficulty::Normale);
    // In the first row the kickers go to slots 4 and 5: ace 13 for the player against nine 8 for
    // the computer. The player takes 2 points, and with equal kickers (8, 8) nobody scores.
    pk().sparpok = {};
    pk().scalpok = {};
    dealWith(pk().Command44, row.deck);
    ui::click(pk().Command33);
    EXPECT_EQ(pk().dot, pk().rt);
    EXPECT_EQ(pk().aa1, kKeep);
    EXPECT_EQ(pk().sparpok, row.sparpok);
    // In the straight row the player's slot 0 holds 0 and the computer's slot 1 holds 12, and the
    // computer takes the 5 points.
    EXPECT_EQ(pk().scalpok, row.scalpok);
    EXPECT_EQ(pk().hum1.caption(), row.hum);
    EXPECT_EQ(pk().comp1.caption(), row.comp);
    ui::click(pk().Command55);
  }
}

// The rows show the limits. Per hand, 15 to 16 ends the match and 14 to 15 does not. Per
// combination, 38 + 7 = 45 and 40 + 1 = 41 end it, while 39 + 1 = 40 does not.
TEST_F(PokerTable, MatchEndsAboveItsLimit) {
  const struct {
    Scoring scoring;
    const char* hum;
    const char* comp;
    const char* deck;
    const char* humAfter;
    const char* compAfter;
    const char* result;  // empty: the match goes on
  } rows[] = {
      {Scoring::PerMano, "15", "3", "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c", "16", "3", "HAI VINTO"},
      {Scoring::PerMano, "14", "3", "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c", "15", "3", ""},
      {Scoring::PerMano, "2", "15", "Jd Qa Kb 2d 4c  2c 4d 6a 8b 10c  Aa Ab 3c 7d 9a  6c", "2", "16", "HAI PERSO"},
      {Scoring::PerConfigurazione, "38", "0", "3a 3b 3c Ad Aa  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c", "45", "0", "HAI VINTO"},
      {Scoring::PerConfigurazione, "39", "0", "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c", "40", "0", ""},
      {Scoring::PerConfigurazione, "16", "40", "Jd Qa Kb 2d 4c  2c 4d 6a 8b 10c  Aa Ab 3c 7d 9a  6c", "16", "41", "HAI PERSO"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.deck);
    chooseOptions(row.scoring, Difficulty::Normale);
    dealWith(pk().Command44, row.deck);
    // The scores are set between the deal and the exchange, so the exchange adds only this hand's
    // points to them.
    pk().hum1.setCaption(QString::fromLatin1(row.hum));
    pk().comp1.setCaption(QString::fromLatin1(row.comp));
    ui::click(pk().Command33);
    EXPECT_EQ(pk().hum1.caption(), row.humAfter);
    EXPECT_EQ(pk().comp1.caption(), row.compAfter);
    if (*row.result) {
      expectState(TableState::Over);
      EXPECT_EQ(pk().result.caption(), row.result);
      EXPECT_NE(ui::shown(pk().result), nullptr);
      // INIZIO starts again with NUOVA MANO still off until the next exchange
      dealWith(pk().Command15, "Aa 3b 5c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
      expectFreshDeal();
      EXPECT_FALSE(pk().Command11.enabled());
      EXPECT_EQ(pk().hum1.caption(), "0");
      EXPECT_EQ(pk().comp1.caption(), "0");
      ui::click(pk().Command33);
      expectState(TableState::ShownDown);
    } else {
      expectState(TableState::ShownDown);
    }
    ui::click(pk().Command55);
  }
}

// Pressing INIZIO mid-hand throws away the dealt hand and its mark without scoring. The fresh deal
// has to clear the marked frame.
TEST_F(PokerTable, InizioInEveryState) {
  // hand dealt: NUOVA MANO stays off
  dealWith(pk().Command44, "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  ui::click(pk().Command22[1]);
  dealWith(pk().Command15, "Kc Kd 2a 6b Jc  2c 4d 6a 8b 10c  Aa Ab 3c 7d 9a  4b");
  expectFreshDeal();
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().Pictt[0].picture(), face("Kc"));

  // hand shown down: scores back to "0", NUOVA MANO still on beside CAMBIA CARTE
  ui::click(pk().Command33);
  EXPECT_EQ(pk().comp1.caption(), "1");
  dealWith(pk().Command15, "Aa 3b 5c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  expectFreshDeal();
  EXPECT_TRUE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().comp1.caption(), "0");
  // the hand may be dropped unscored
  dealWith(pk().Command11, "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  expectFreshDeal();
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "0");
}

// EXIT (Command55) goes back to Frame2, hides itself and resets both scores, so the next GIOCO
// begins a new match from 0.
TEST_F(PokerTable, ExitThenGiocoStartsANewMatch) {
  dealWith(pk().Command44, "Aa Ab 3c 7d 9a  2c 4d 6a 8b 10c  Jd Qa Kb 2d 4c  6c");
  ui::click(pk().Command33);
  EXPECT_EQ(pk().hum1.caption(), "1");
  ui::click(pk().Command55);
  EXPECT_TRUE(pk().Frame2.visible());
  EXPECT_FALSE(pk().Frame2BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_FALSE(pk().Command55.visible());
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().comp1.caption(), "0");

  dealWith(pk().Command44, "Kc Kd 2a 6b Jc  2c 4d 6a 8b 10c  Aa Ab 3c 7d 9a  4b");
  EXPECT_TRUE(pk().Frame2BIS.visible());
  expectFreshDeal();
  EXPECT_FALSE(pk().Command11.enabled());
  EXPECT_EQ(pk().hum1.caption(), "0");
  EXPECT_EQ(pk().Pictt[0].picture(), face("Kc"));
}

}  // namespace
