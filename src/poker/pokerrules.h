#pragma once
// The rules of five-card draw that need no window: naming and ranking a hand, the
// computer's one-card draw, and the scoring of a shown-down hand.
//
// Ranks are card ranks 0..12 (0 ace, 12 king); a tie-break rank turns the ace into 13.
// A straight counts the ace low in A-2-3-4-5 (top 4) and lowest of all in 10-J-Q-K-A
// (top 0). A flush ranks above a full house.

#include <QString>
#include <array>
#include <cstdint>

#include "common/colour.h"

namespace poker {

// Hand classes, in ascending order.
enum HandClass : std::int16_t {
  kNothing = 0,
  kPair = 1,
  kTwoPair = 2,
  kThreeOfAKind = 3,
  kStraight = 4,
  kFullHouse = 5,
  kFlush = 6,
  kFourOfAKind = 7,
  kStraightFlush = 8,
};

// Frame colours of the highlights.
constexpr vb::Colour kPlainFrame = vb::k3DLight;
constexpr vb::Colour kMarkedFrame = vb::kButtonShadow;
constexpr vb::Colour kMainRank = 0x0000FF00;     // green
constexpr vb::Colour kSecondRank = 0x00C0FFC0;   // light green
constexpr vb::Colour kStraightTop = 0x0000FFFF;  // yellow

struct Card {
  std::int16_t rank = 0;  // 0..12
  std::int16_t suit = 0;  // 1..4
};
using Hand = std::array<Card, 5>;

// "A", "2" ... "10", "J", "Q", "K".
QString rankText(int rank);
// The points of a class for the scoring per combination: 0, 1, 2, 4, 5, 7, 8, 10, 12.
std::int16_t pointsOf(int handClass);
// The hand's name as shown under the table: " " for nothing, "coppia   K", "scala" ...
QString captionOf(int handClass, const QString& rankTexts);

// What the evaluation of five cards finds.
struct Evaluation {
  std::int16_t pairs = 0;                // pairs of cards with equal rank: 0, 1, 2, 3, 4 (full house) or 6
  std::int16_t suitPairs = 0;            // pairs of cards with equal suit: 10 when all five share one
  std::array<std::int16_t, 5> sorted{};  // the ranks in ascending order, ace 0
  // The group ranks (ace 0): the single group, or the two groups in the order found.
  std::int16_t group1 = 0, group2 = 0;
  QString text;             // the rank texts after the name: "K", "K/5", "3/A"
  std::int16_t main = 0;    // tie-break: the group's rank, the higher pair, the triple (ace 13)
  std::int16_t second = 0;  // tie-break: the lower pair, the full house's pair (ace 13)
  std::int16_t kicker = 0;  // tie-break: the odd card of two pair (ace 13)
  std::int16_t top = 0;     // a straight's top rank: 4 for A-2-3-4-5, 0 for 10-J-Q-K-A
  std::int16_t handClass = kNothing;
  QString caption;  // as captionOf
};

Evaluation evaluate(const Hand& hand);

// The frame colours a hand earns: the single group green; the higher pair or the triple
// green and the other pair light green (the kicker stays plain); the top card of a
// straight yellow. Cards that make nothing keep the plain colour.
std::array<vb::Colour, 5> highlights(const Hand& hand, const Evaluation& e);

// The computer's draw. It holds five cards (deck positions 10..14) and may exchange one
// of them for the spare card (position 15). It tries keeping, then exchanging each card
// from the left, and takes an option only when its class is strictly better than every
// one before it; so it never exchanges for less than a pair, and ties stay with the
// earlier option.
constexpr std::int16_t kKeep = 9;
constexpr std::int16_t kNoChoice = 0;
struct Draw {
  std::int16_t option = kNoChoice;  // kKeep, 10..14 = exchange that position, kNoChoice when nothing reaches a pair
  std::int16_t handClass = kNothing;
};
// cards[0..4] = positions 10..14, cards[5] = position 15.
Draw computerDraw(const std::array<Card, 6>& cards);

// The options of a match.
enum class Scoring { PerMano, PerConfigurazione };
enum class Difficulty { Normale, Alta };

// One side of the showdown: its class, points and tie-break values.
struct Side {
  std::int16_t handClass = kNothing;
  std::int16_t points = 0;
  std::int16_t main = 0, second = 0, kicker = 0, top = 0;
};

// Who wins the tie-break between two hands of one class: 1 the player, -1 the
// computer, 0 nobody.
int tieBreak(int handClass, const Side& player, const Side& computer);

// What a shown-down hand gives each side; the side that scores is highlighted.
struct Award {
  int player = 0;
  int computer = 0;
  bool playerScores = false;
  bool computerScores = false;
};
Award scoreHand(const Side& player, const Side& computer, Scoring scoring, Difficulty difficulty);

// A match ends when a score passes 15 (per hand) or 40 (per combination).
bool matchWon(int score, Scoring scoring);

}  // namespace poker
