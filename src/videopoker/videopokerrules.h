#pragma once
// How a video poker hand is classified and paid: the rules that light one row of the
// eleven-row payout table and pick the cards to highlight. No widget is involved.

#include <array>
#include <cstdint>

#include "common/colour.h"

namespace videopoker {

// Card values: 0 ace, 1..9 the two to the ten, 10 jack, 11 queen, 12 king, 14 the joker.
constexpr std::int16_t kJokerValue = 14;
// Colours: 1 red, 2 yellow, 3 cyan, 4 green, 5 the joker.
constexpr std::int16_t kRedColour = 1;
constexpr std::int16_t kJokerColour = 5;
// Card 52 is the joker.
constexpr int kJoker = 52;
constexpr int kCards = 53;

// The rows of the payout table, top to bottom.
enum Row : int {
  kManoNulla = 0,
  kCoppia,
  kDoppiaCoppia,
  kTris,
  kScala,
  kFull,
  kColore,
  kColoreRosso,
  kPoker,
  kScalaReale,
  kPokerissimo,
  kRows
};

// The points of each row.
constexpr std::array<int, kRows> kRowPoints = {-1, 0, 2, 4, 5, 7, 8, 10, 12, 15, 18};

// Frame colours of a hand card: kept, marked for the exchange, and the two highlights.
constexpr vb::Colour kKept = vb::k3DLight;
constexpr vb::Colour kMarked = vb::kButtonShadow;
constexpr vb::Colour kDarkBlue = 0x00C00000;
constexpr vb::Colour kLightBlue = 0x00FF8080;

using Hand = std::array<std::int16_t, 5>;
using Markers = std::array<bool, kRows>;

// The value and the colour of card number n (0..52).
std::int16_t cardValue(int n);
std::int16_t cardColour(int n);

struct Evaluation {
  Markers markers{};                                                    // the rows lit after the rules ran
  std::array<vb::Colour, 5> frames{kKept, kKept, kKept, kKept, kKept};  // after the highlights

  // The one lit row, or -1 when not exactly one row is lit.
  int row() const;
};

// Classifies the five cards in hand (values and colours by hand position). The rows
// start as given, so a row left lit from before stays lit unless a rule hides it.
Evaluation evaluateHand(const Hand& values, const Hand& colours, const Markers& before = {});

// The points of the lit rows. The COPPIA row is worth nothing and is not looked at.
int pointsOf(const Markers& markers);

}  // namespace videopoker
