#pragma once
// The rules of Catena that need no window: the twelve tiles, the links of a chain, how
// many positions a hand may replace and how often it may swap, and the 16-bit counters.
//
// A tile has a code 0 to 11 and two values 0 to 3 (shown as the digits 1 to 4): every
// ordered pair of two different values. A tile is never reversed. Positions 1 to 5 are
// the chain, 6 and 7 the reserve; neighbouring chain positions are linked when the right
// value of the left tile equals the left value of the right tile.

#include <array>
#include <cstdint>

#include "common/colour.h"

namespace catena {

constexpr int kTiles = 12;
constexpr int kChain = 5;      // positions 1 to 5
constexpr int kPositions = 7;  // with the reserve, 6 and 7
constexpr int kFullChain = 4;  // links of a full chain (EN PLEIN)

constexpr int kHandsPerLevel = 10;
constexpr int kPassMark = 30;   // points at the end of a level to continue or save
constexpr int kLevelCost = 30;  // points CONTINUA takes off

// The tile tables by code: left value and right value.
constexpr std::array<std::int16_t, kTiles> kLeftValues = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
constexpr std::array<std::int16_t, kTiles> kRightValues = {1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};

// The code of the tile with these values (they must differ).
constexpr int codeOf(int left, int right) { return 3 * left + right - (right > left ? 1 : 0); }

// Values by position (index 1 to 7 used; the arrays are as wide as the tables).
using Values = std::array<std::int16_t, kTiles>;

// The links of the chain, 0 to 4: positions 1 to 5 only, the reserve never counts.
int countLinks(const Values& left, const Values& right);

// The two options of the options screen.
enum class Option {
  OneSwap,   // "1 SCAMBIO - 2 SOSTITUZIONI"
  TwoSwaps,  // "2 SCAMBI - 1 SOSTITUZIONE"
};

// Positions a hand may replace and swaps it may make.
constexpr int replacementsAllowed(Option o) { return o == Option::OneSwap ? 2 : 1; }
constexpr int swapsAllowed(Option o) { return o == Option::OneSwap ? 1 : 2; }

// Colours of the panel behind each chain position, which carry its two marks.
constexpr vb::Colour kNotForReplacement = vb::kActiveBorder;  // back colour
constexpr vb::Colour kForReplacement = 0x0080FFFF;            // back colour, light yellow
constexpr vb::Colour kNotForSwap = vb::kBlack;                // border colour
constexpr vb::Colour kForSwap = vb::kRed;                     // border colour

// Score and level are 16-bit, as the save file holds them: a sum stops at the bounds.
std::int16_t add16(int a, int b);

// The end of a level with this score lets the player continue and save.
constexpr bool passes(int score) { return score >= kPassMark; }

}  // namespace catena
