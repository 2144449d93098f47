/*
 * Tests the video poker hand evaluator against a table of five-card hands. Each case gives the row
 * the hand must light, the points pointsOf gives for the resulting markers, and the frame colour
 * of each position. A parameterised test runs every case through a helper that splits card numbers
 * into value and colour arrays for evaluateHand. A second test goes through every five-card
 * combination in two orders and requires a lit row each time. A third checks that a marker already
 * shown is kept.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "videopoker/videopokerrules.h"

using namespace videopoker;

namespace {

// Card numbers by value (0 ace .. 12 king) and colour (1 red, 2 yellow, 3 cyan, 4 green).
constexpr int c(int value, int colour) { return (colour - 1) * 13 + value; }
// JK lets the table place the joker at any position; R, Y, C and G are the colours 1 to 4 as c
// takes them.
constexpr int JK = kJoker;
constexpr int R = 1, Y = 2, C = 3, G = 4;
constexpr int A = 0, J = 10, Q = 11, K = 12;
// A face of 2 to 10 is one above its value, so n(10) is 9; c(Q, C) is 2 * 13 + 11 = 37.
constexpr int n(int face) { return face - 1; }  // 2..10 as values

// Splits each card number into the separate value and colour arrays that evaluateHand takes,
// position by position.
Evaluation evaluate(const std::array<int, 5>& cards) {
  Hand values{}, colours{};
  for (std::size_t k = 0; k < 5; ++k) {
    values[k] = cardValue(cards[k]);
    colours[k] = cardColour(cards[k]);
  }
  return evaluateHand(values, colours);
}

// The frames of the five positions: D dark blue, L light blue, . as kept.
std::string framesOf(const Evaluation& e) {
  std::string s;
  // Any other frame colour becomes '?', so it fails every expected string instead of passing as
  // one of the three.
  for (vb::Colour f : e.frames) s += f == kDarkBlue ? 'D' : f == kLightBlue ? 'L' : f == kKept ? '.' : '?';
  return s;
}

struct Case {
  const char* name;
  std::array<int, 5> cards;
  int row;
  int points;
  const char* frames;
};

// Expected frames mark only cards that share a value: D on a pair or on three alike. In two pairs
// or a full house, D goes on the higher pair or the three and L on the other, with the ace counted
// high; the joker keeps '.'. The two red joker flushes differ only at position 1: a red card there
// gives kColoreRosso, the joker gives kColore.
const Case kCases[] = {
    {"nothing", {c(A, R), c(n(3), Y), c(n(5), C), c(n(7), G), c(n(10), R)}, kManoNulla, -1, "....."},
    {"pair of twos", {c(n(2), R), c(n(2), Y), c(n(5), C), c(n(7), G), c(n(10), R)}, kCoppia, 0, "DD..."},
    {"joker as a pair", {JK, c(A, R), c(n(3), Y), c(n(5), C), c(n(7), G)}, kCoppia, 0, "....."},
    {"pair and joker", {c(n(2), R), c(n(2), Y), c(n(5), C), c(n(7), G), JK}, kTris, 4, "DD..."},
    {"three of a kind", {c(n(6), R), c(K, Y), c(n(6), C), c(n(6), G), c(n(2), R)}, kTris, 4, "D.DD."},
    {"two pairs", {c(K, R), c(A, Y), c(K, C), c(A, G), c(n(5), R)}, kDoppiaCoppia, 2, "LDLD."},
    {"two pairs, higher first", {c(n(9), R), c(n(9), Y), c(n(5), C), c(n(5), G), c(n(2), R)}, kDoppiaCoppia, 2, "DDLL."},
    {"two pairs and joker", {c(n(5), R), c(n(5), Y), c(n(9), C), c(n(9), G), JK}, kFull, 7, "LLDD."},
    {"aces, threes and joker", {c(A, R), c(n(3), Y), c(A, C), JK, c(n(3), G)}, kFull, 7, "DLD.L"},
    {"full house", {c(n(4), R), c(n(9), Y), c(n(4), C), c(n(9), G), c(n(9), R)}, kFull, 7, "LDLDD"},
    {"full house, pair high", {c(K, R), c(n(3), Y), c(K, C), c(n(3), G), c(n(3), R)}, kFull, 7, "LDLDD"},
    {"four of a kind", {c(n(8), R), c(n(8), Y), c(n(2), R), c(n(8), C), c(n(8), G)}, kPoker, 12, "DD.DD"},
    {"three and joker", {c(n(7), R), c(n(7), Y), c(n(7), C), c(n(2), G), JK}, kPoker, 12, "DDD.."},
    {"four and joker", {c(Q, R), c(Q, Y), JK, c(Q, C), c(Q, G)}, kPokerissimo, 18, "....."},
    {"ace to five", {c(A, R), c(n(2), Y), c(n(3), C), c(n(4), G), c(n(5), R)}, kScala, 5, "....."},
    {"ten to ace", {c(n(10), R), c(J, Y), c(Q, C), c(K, G), c(A, R)}, kScala, 5, "....."},
    {"jack to two is no straight", {c(J, R), c(Q, Y), c(K, C), c(A, G), c(n(2), R)}, kManoNulla, -1, "....."},
    {"four in a row and joker", {c(n(2), R), c(n(3), Y), JK, c(n(4), C), c(n(5), G)}, kScala, 5, "....."},
    {"joker fills a gap", {c(n(2), R), c(n(3), Y), c(n(5), C), c(n(6), G), JK}, kScala, 5, "....."},
    {"joker to the ace", {c(A, R), c(J, Y), c(Q, C), c(K, G), JK}, kScala, 5, "....."},
    {"joker to the ace with a gap", {c(A, R), c(n(10), Y), c(Q, C), c(K, G), JK}, kScala, 5, "....."},
    {"gap too wide for the joker", {c(A, R), c(n(4), Y), c(n(5), C), c(n(7), G), JK}, kCoppia, 0, "....."},
    {"joker straight flush", {c(n(4), Y), c(n(5), Y), c(n(6), Y), c(n(7), Y), JK}, kScalaReale, 15, "....."},
    {"joker straight flush with a gap", {c(n(2), C), JK, c(n(3), C), c(n(5), C), c(n(6), C)}, kScalaReale, 15, "....."},
    {"joker straight flush to the ace", {c(A, Y), c(n(10), Y), c(J, Y), c(K, Y), JK}, kScalaReale, 15, "....."},
    {"joker flush, red in position 1", {c(n(2), R), c(n(9), R), c(n(5), R), c(Q, R), JK}, kColoreRosso, 10, "....."},
    {"joker flush, joker in position 1", {c(n(2), R), JK, c(n(5), R), c(Q, R), c(n(9), R)}, kColore, 8, "....."},
    {"joker flush of cyan", {c(n(2), C), c(n(9), C), JK, c(Q, C), c(n(5), C)}, kColore, 8, "....."},
    {"flush of yellow", {c(n(2), Y), c(n(5), Y), c(n(9), Y), c(J, Y), c(K, Y)}, kColore, 8, "....."},
    {"flush of red", {c(n(2), R), c(n(5), R), c(n(9), R), c(J, R), c(K, R)}, kColoreRosso, 10, "....."},
    {"four red and a green", {c(n(2), R), c(n(5), R), c(n(9), R), c(J, R), c(K, G)}, kManoNulla, -1, "....."},
    {"straight flush", {c(n(3), R), c(n(4), R), c(n(5), R), c(n(6), R), c(n(7), R)}, kScalaReale, 15, "....."},
    {"straight flush to the ace", {c(n(10), G), c(J, G), c(Q, G), c(K, G), c(A, G)}, kScalaReale, 15, "....."},
    {"straight flush from the ace", {c(A, C), c(n(2), C), c(n(3), C), c(n(4), C), c(n(5), C)}, kScalaReale, 15, "....."},
};

class HandRules : public testing::TestWithParam<Case> {};

TEST_P(HandRules, LightsOneRowPaysItAndPaintsTheCardsThatMakeIt) {
  const Case& t = GetParam();
  const Evaluation e = evaluate(t.cards);
  EXPECT_EQ(e.row(), t.row);
  EXPECT_EQ(pointsOf(e.markers), t.points);
  EXPECT_EQ(framesOf(e), t.frames);
}

// Test names may hold only letters, digits and underscores, so "two pairs, higher first" runs as
// two_pairs__higher_first.
INSTANTIATE_TEST_SUITE_P(Hands, HandRules, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// Whatever the five cards, exactly one row is lit.
TEST(HandRulesAll, EveryHandLightsExactlyOneRow) {
  long hands = 0;
  int a[5];
  // Strictly rising indices give each set of five distinct card numbers exactly once.
  for (a[0] = 0; a[0] < kCards; ++a[0])
    for (a[1] = a[0] + 1; a[1] < kCards; ++a[1])
      for (a[2] = a[1] + 1; a[2] < kCards; ++a[2])
        for (a[3] = a[2] + 1; a[3] < kCards; ++a[3])
          for (a[4] = a[3] + 1; a[4] < kCards; ++a[4]) {
            // and again with the last card in position 1, where the red flush looks
            for (const std::array<int, 5>& cards :
                 {std::array<int, 5>{a[0], a[1], a[2], a[3], a[4]}, std::array<int, 5>{a[0], a[4], a[1], a[2], a[3]}}) {
              const Evaluation e = evaluate(cards);
              // Stops at the first hand without a row, after naming its cards, rather than adding
              // a failure for each of the millions left.
              if (e.row() < 0) {
                ADD_FAILURE() << "cards " << cards[0] << ' ' << cards[1] << ' ' << cards[2] << ' ' << cards[3] << ' ' << cards[4];
                return;
              }
            }
            ++hands;
          }
  // 2869685 is the number of ways to choose 5 of 53, so this holds kCards at 53 and shows that the
  // loops ran to the end.
  EXPECT_EQ(hands, 2869685);
}

// A row that a rule does not hide stays as it was.
TEST(HandRulesAll, RowsStartFromWhatIsShown) {
  Markers before{};
  before[kPoker] = true;
  // Ace, 3, 5, 7 and 10 in mixed colours: the "nothing" hand, which lights kManoNulla.
  Hand values{0, 2, 4, 6, 9}, colours{1, 2, 3, 4, 1};
  const Evaluation e = evaluateHand(values, colours, before);
  EXPECT_TRUE(e.markers[kPoker]);
  EXPECT_TRUE(e.markers[kManoNulla]);
  // 11 is the table's 12 for kPoker plus its -1 for kManoNulla, so both markers are counted.
  EXPECT_EQ(pointsOf(e.markers), 11);
}

}  // namespace
