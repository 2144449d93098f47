// The rules without the window: naming a hand, the computer's draw, the score.

#include <gtest/gtest.h>

#include "poker/pokerrules.h"
#include "support/poker_notation.h"

using namespace poker;

namespace {

constexpr vb::Colour P = kPlainFrame, G = kMainRank, L = kSecondRank, Y = kStraightTop;

struct HandRow {
  const char* cards;
  int handClass;
  const char* caption;
  int points;
  int main, second, kicker;  // tie-break ranks, checked where the class defines them
  int top;                   // straight top, checked for straights
  std::array<vb::Colour, 5> frames;
};

const HandRow kHands[] = {
    {"5a 5b Kc 9d 2a", kPair, "coppia   5", 1, 4, -1, -1, -1, {G, G, P, P, P}},
    {"Aa 7b Ac 9d 2a", kPair, "coppia   A", 1, 13, -1, -1, -1, {G, P, G, P, P}},
    {"10a 10b 3c 5d 7a", kPair, "coppia   10", 1, 9, -1, -1, -1, {G, G, P, P, P}},
    {"2a 5b Jc 9d Ja", kPair, "coppia   J", 1, 10, -1, -1, -1, {P, P, G, P, G}},
    {"Aa 2b 4c 6d 6a", kPair, "coppia   6", 1, 5, -1, -1, -1, {P, P, P, G, G}},
    {"8a 9b 8c 2d 4a", kPair, "coppia   8", 1, 7, -1, -1, -1, {G, P, G, P, P}},
    {"4a Kb 4c Qd 2a", kPair, "coppia   4", 1, 3, -1, -1, -1, {G, P, G, P, P}},
    {"9a 9b 2c 2d 2a", kFullHouse, "full   2/9", 7, 1, 8, -1, -1, {L, L, G, G, G}},
    {"Aa Ab Kc Kd 3a", kTwoPair, "doppia coppia   A/K", 2, 13, 12, 2, -1, {G, G, L, L, P}},
    {"5a Kb 5c Kd 9a", kTwoPair, "doppia coppia   K/5", 2, 12, 4, 8, -1, {L, G, L, G, P}},
    {"5a 5b Kc Kb 2a", kTwoPair, "doppia coppia   K/5", 2, 12, 4, 1, -1, {L, L, G, G, P}},
    {"Ka Kb 5c 5d Aa", kTwoPair, "doppia coppia   K/5", 2, 12, 4, 13, -1, {G, G, L, L, P}},
    {"Qa Qb Qc 2d 9a", kThreeOfAKind, "tris   Q", 4, 11, -1, -1, -1, {G, G, G, P, P}},
    {"3a 3b 3c Ad Aa", kFullHouse, "full   3/A", 7, 2, 13, -1, -1, {G, G, G, L, L}},
    {"Aa Ab 3c 3d 3a", kFullHouse, "full   3/A", 7, 2, 13, -1, -1, {L, L, G, G, G}},
    {"7a 7b 7c 7d Ja", kFourOfAKind, "poker   7", 10, 6, -1, -1, -1, {G, G, G, G, P}},
    {"Aa 2b 3c 4d 5a", kStraight, "scala", 5, -1, -1, -1, 4, {P, P, P, P, Y}},
    {"3b Aa 5a 2b 4c", kStraight, "scala", 5, -1, -1, -1, 4, {P, P, Y, P, P}},
    {"9a 10b Jc Qd Ka", kStraight, "scala", 5, -1, -1, -1, 12, {P, P, P, P, Y}},
    {"10a Jb Qc Kd Aa", kStraight, "scala", 5, -1, -1, -1, 0, {P, P, P, P, Y}},
    {"Ab 2b 3b 4b 5b", kStraightFlush, "scala reale", 12, -1, -1, -1, 4, {P, P, P, P, Y}},
    {"Kd Qd Jd 10d Ad", kStraightFlush, "scala reale", 12, -1, -1, -1, 0, {P, P, P, P, Y}},
    {"9a 5a 6a 7a 8a", kStraightFlush, "scala reale", 12, -1, -1, -1, 8, {Y, P, P, P, P}},
    {"2c 5c 7c 9c Jc", kFlush, "colore", 8, -1, -1, -1, -1, {P, P, P, P, P}},
    {"Aa 3b 5c 7d 9a", kNothing, " ", 0, -1, -1, -1, -1, {P, P, P, P, P}},
    {"Ja Qb Kc Ad 2a", kNothing, " ", 0, -1, -1, -1, -1, {P, P, P, P, P}},  // no wrap round the ace
    {"Aa 2b 3c 4d 6a", kNothing, " ", 0, -1, -1, -1, -1, {P, P, P, P, P}},
};

TEST(PokerRules, EveryClassIsNamedScoredAndHighlighted) {
  for (const HandRow& row : kHands) {
    SCOPED_TRACE(row.cards);
    const Hand hand = notation::hand(QString::fromLatin1(row.cards));
    const Evaluation e = evaluate(hand);
    EXPECT_EQ(e.handClass, row.handClass);
    EXPECT_EQ(e.caption, QString::fromLatin1(row.caption));
    EXPECT_EQ(captionOf(e.handClass, e.text), e.caption);
    EXPECT_EQ(pointsOf(e.handClass), row.points);
    if (row.main >= 0) EXPECT_EQ(e.main, row.main);
    if (row.second >= 0) EXPECT_EQ(e.second, row.second);
    if (row.kicker >= 0) EXPECT_EQ(e.kicker, row.kicker);
    if (row.top >= 0) EXPECT_EQ(e.top, row.top);
    EXPECT_EQ(highlights(hand, e), row.frames);
  }
}

// ---------------------------------------------------------------- the computer's draw

struct DrawRow {
  const char* cards;  // positions 10..14, then the spare card at 15
  int option;
  int handClass;
};

const DrawRow kDraws[] = {
    // a pair kept; swapping a five or the king keeps one pair; the 9 (first) or the 2 makes two pair
    {"5a 5b Kc 9d 2a Kb", 13, kTwoPair},
    // nothing to gain: the cards stay as dealt
    {"Aa 3b 5c 7d 9a Jb", kNoChoice, kNothing},
    // a pair that the spare card cannot better is kept
    {"5a 5b Kc 9d 2a Qb", kKeep, kPair},
    // nothing kept; every exchange but the three's makes the pair of threes: the leftmost is taken
    {"Aa 3b 5c 7d 9a 3d", 10, kPair},
    // a straight whose lowest card makes way for a straight flush
    {"4b 5a 6a 7a 8a 9a", 10, kStraightFlush},
    // a straight kept when the spare makes nothing better
    {"4b 5a 6c 7a 8d Ka", kKeep, kStraight},
    // three of a kind to a full house by dropping the first odd card
    {"9a 9b 9c Kd 2a 2b", 13, kFullHouse},
    // four to a flush: the odd-suited card goes
    {"2c 5c 9d Jc Kc 7c", 12, kFlush},
};

TEST(PokerRules, ComputerTakesTheFirstStrictlyBetterOption) {
  for (const DrawRow& row : kDraws) {
    SCOPED_TRACE(row.cards);
    const auto c = notation::cards(QString::fromLatin1(row.cards));
    ASSERT_EQ(c.size(), 6u);
    const Draw d = computerDraw({c[0], c[1], c[2], c[3], c[4], c[5]});
    EXPECT_EQ(d.option, row.option);
    EXPECT_EQ(d.handClass, row.handClass);
  }
}

// ---------------------------------------------------------------- scoring

Side side(int handClass, int main = 0, int second = 0, int kicker = 0, int top = 0) {
  return {std::int16_t(handClass), pointsOf(handClass),  std::int16_t(main),
          std::int16_t(second),    std::int16_t(kicker), std::int16_t(top)};
}

// What each side gets in each of the four option pairs: per hand at Normale and Alta,
// then per combination at Normale and Alta. Positive: the player; negative: the computer.
struct ScoreRow {
  const char* what;
  Side player, computer;
  int manoNormale, manoAlta, configNormale, configAlta;
};

const ScoreRow kScores[] = {
    {"pair against nothing", side(kPair, 12), side(kNothing), 1, 1, 1, 1},
    {"nothing against two pair", side(kNothing), side(kTwoPair, 12, 4, 2), -1, -1, -2, -2},
    {"both nothing", side(kNothing), side(kNothing), 0, 0, 0, 0},
    {"both a pair of kings", side(kPair, 12), side(kPair, 12), 0, -1, 0, -1},
    {"kings against fives", side(kPair, 12), side(kPair, 4), 1, -1, 1, -1},
    {"aces against kings", side(kPair, 13), side(kPair, 12), 1, -1, 1, -1},
    {"10-J-Q-K-A against 9-K", side(kStraight, 0, 0, 0, 0), side(kStraight, 0, 0, 0, 12), -1, -1, -5, -5},
    {"A-2-3-4-5 against 10-J-Q-K-A", side(kStraight, 0, 0, 0, 4), side(kStraight, 0, 0, 0, 0), 1, -1, 5, -5},
    {"equal straights", side(kStraight, 0, 0, 0, 8), side(kStraight, 0, 0, 0, 8), 0, -1, 0, -5},
    {"K/5 against K/5, higher kicker", side(kTwoPair, 12, 4, 13), side(kTwoPair, 12, 4, 9), 1, -1, 2, -2},
    {"K/5 against K/5, equal kickers", side(kTwoPair, 12, 4, 9), side(kTwoPair, 12, 4, 9), 0, -1, 0, -2},
    {"K/5 against K/3", side(kTwoPair, 12, 4, 2), side(kTwoPair, 12, 2, 13), 1, -1, 2, -2},
    {"full 3/A against full 5/2", side(kFullHouse, 2, 13), side(kFullHouse, 4, 1), -1, -1, -7, -7},
    {"flush against flush", side(kFlush), side(kFlush), 0, -1, 0, -8},
    {"flush above a full house", side(kFlush), side(kFullHouse, 4, 1), 1, 1, 8, 8},
    {"four of a kind against a straight flush", side(kFourOfAKind, 6), side(kStraightFlush, 0, 0, 0, 4), -1, -1, -12, -12},
};

TEST(PokerRules, ScoringUnderBothOptionsAndBothDifficulties) {
  const struct {
    Scoring scoring;
    Difficulty difficulty;
    int ScoreRow::*expected;
  } options[] = {{Scoring::PerMano, Difficulty::Normale, &ScoreRow::manoNormale},
                 {Scoring::PerMano, Difficulty::Alta, &ScoreRow::manoAlta},
                 {Scoring::PerConfigurazione, Difficulty::Normale, &ScoreRow::configNormale},
                 {Scoring::PerConfigurazione, Difficulty::Alta, &ScoreRow::configAlta}};
  for (const ScoreRow& row : kScores)
    for (const auto& o : options) {
      SCOPED_TRACE(testing::Message() << row.what << ", option " << (&o - options));
      const Award a = scoreHand(row.player, row.computer, o.scoring, o.difficulty);
      const int expected = row.*(o.expected);
      EXPECT_EQ(a.player, expected > 0 ? expected : 0);
      EXPECT_EQ(a.computer, expected < 0 ? -expected : 0);
      EXPECT_EQ(a.playerScores, expected > 0);
      EXPECT_EQ(a.computerScores, expected < 0);
    }
}

TEST(PokerRules, TieBreakByClass) {
  EXPECT_EQ(tieBreak(kThreeOfAKind, side(kThreeOfAKind, 13), side(kThreeOfAKind, 12)), 1);
  EXPECT_EQ(tieBreak(kFourOfAKind, side(kFourOfAKind, 2), side(kFourOfAKind, 3)), -1);
  EXPECT_EQ(tieBreak(kStraightFlush, side(kStraightFlush, 0, 0, 0, 0), side(kStraightFlush, 0, 0, 0, 4)), -1);
  EXPECT_EQ(tieBreak(kNothing, side(kNothing, 5), side(kNothing, 2)), 0);
  EXPECT_EQ(tieBreak(kFlush, side(kFlush, 5), side(kFlush, 2)), 0);
}

TEST(PokerRules, MatchEndsOnlyAboveTheLimit) {
  EXPECT_FALSE(matchWon(15, Scoring::PerMano));
  EXPECT_TRUE(matchWon(16, Scoring::PerMano));
  EXPECT_FALSE(matchWon(16, Scoring::PerConfigurazione));
  EXPECT_FALSE(matchWon(40, Scoring::PerConfigurazione));
  EXPECT_TRUE(matchWon(41, Scoring::PerConfigurazione));
}

}  // namespace
