#pragma once
// The rules of block domino that need no window: the 28 flag tiles, how a tile lies at
// an end of the line, the counts of the values a hand holds, the computer's choice of
// a tile at either level, the scroll range of the line and the scoring of a game.
//
// A tile half holds a value 0..6 (a flag). Tile n (0..27) is the pair (a, b) with
// a <= b, numbered (0,0), (0,1) ... (0,6), (1,1) ... (6,6). Picture n (0..55) shows
// tile n as (a | b) for n < 28 and tile n - 28 reversed, (b | a), for n >= 28.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/colour.h"

namespace domino {

constexpr int kValues = 7;
constexpr int kTiles = 28;
constexpr int kPictures = 56;

// Deal slots: 0 the opening tile, 1..14 the player's hand, 15..27 the computer's.
constexpr int kOpeningSlot = 0;
constexpr int kFirstHandSlot = 1;
constexpr int kLastHandSlot = 14;
constexpr int kFirstComputerSlot = 15;
constexpr int kLastComputerSlot = 27;

// Line positions 0..60; the opening tile lies at 30.
constexpr int kPositions = 61;
constexpr int kCentre = 30;

// Colours that carry the state of the table.
constexpr vb::Colour kGrey = 0x00808080;      // an end frame at rest
constexpr vb::Colour kLaid = 0x0000FFFF;      // yellow: the end frame of the last tile laid
constexpr vb::Colour kPassed = 0x000000FF;    // red frames: the computer passed, the player can play
constexpr vb::Colour kStuck = 0x000080FF;     // orange frames: the player has no tile to play
constexpr vb::Colour kPlayable = 0x0000FFFF;  // the sx and dx buttons in the player's turn
constexpr vb::Colour kIdle = vb::kInfoBackground;
constexpr vb::Colour kFineNormal = 0x0080FFFF;  // FINE during a match
constexpr vb::Colour kFineOver = 0x000000FF;    // FINE once the match is over
constexpr vb::Colour kOpenBack = 0x000000FF;    // legend: an open value
constexpr vb::Colour kOpenText = 0x00FFFFFF;

struct Tile {
  std::int16_t left = 0;
  std::int16_t right = 0;
  bool operator==(const Tile&) const = default;
};

// The number of the tile (a, b), a <= b.
int tileNumber(int a, int b);
// The values of tile n (0..27), the smaller on the left.
Tile tileOf(int n);
// The left and right value that picture n (0..55) shows.
Tile pictureOf(int n);

enum class End { Left, Right };
enum class Lay { None, AsDealt, Reversed };

// How a tile (as dealt) lies at an end whose open value is `open`: the half with the
// open value touches the line, as dealt when the inner half fits, else reversed.
// At the left end the inner half is the right one, at the right end the left one.
Lay layAt(End end, Tile tile, int open);
// The value the tile leaves open at that end.
int outerValue(End end, Tile tile, Lay lay);

// The computer's four kinds of play, tried in the order 1, 3, 2, 4.
enum Kind : std::int16_t {
  kNoKind = 0,
  kRightAsDealt = 1,
  kRightReversed = 2,
  kLeftAsDealt = 3,
  kLeftReversed = 4,
};
constexpr std::array<Kind, 4> kKindOrder{kRightAsDealt, kLeftAsDealt, kRightReversed, kLeftReversed};
End endOf(int kind);
Lay layOf(int kind);
// Whether the tile can be laid in this kind with the open values a0 (left) and b0 (right).
bool fits(int kind, Tile tile, int a0, int b0);
// The value the kind leaves open: the one the expert looks at.
int leftOpen(int kind, Tile tile);

// How many of the tiles bear each value; a double counts once.
using Counts = std::array<std::int16_t, kValues>;
Counts countValues(const std::vector<Tile>& tiles);
// Whether one of the tiles holds a0 or b0.
bool holdsFit(const std::vector<Tile>& tiles, int a0, int b0);

// The values ordered by how few of them the player holds, ties by the lower value; a
// value the player holds all seven tiles of is left out.
std::vector<std::int16_t> preferenceList(const Counts& player);

enum class Level { Principiante, Esperto };

// An unplayed tile of the computer, by deal slot.
struct Candidate {
  int slot = 0;
  Tile tile;
};
struct Choice {
  std::int16_t kind = kNoKind;  // kNoKind: the computer passes
  std::int16_t slot = 0;
  bool operator==(const Choice&) const = default;
};
// The computer's play. At Esperto: the first entry of the list that some kind leaves
// open, then the slot in deal order, then the kind in the order 1, 3, 2, 4. At
// Principiante: the first slot in deal order that fits, its kind in that order.
Choice computerChoice(const std::vector<std::int16_t>& list, const std::vector<Candidate>& hand, int a0, int b0, Level level);

// The scroll range of the line vm..vmx: its interior positions widened to take in 30.
struct Range {
  int minimum = kCentre;
  int maximum = kCentre;
  bool operator==(const Range&) const = default;
};
Range scrollRange(int vm, int vmx);

// The match: games won and points of the player (human) and of the computer.
enum class Scoring { PerPartita, PerPedina };
struct Match {
  std::int16_t THUM = 0, TCOM = 0;  // games won
  std::int16_t hm1 = 0, COM1 = 0;   // points
};
enum class Result { Won, Lost, Drawn };
QString resultText(Result result);

// The player has laid all 14 tiles: a game and the computer's tiles left (14 - W2).
Result playerOut(Match& match, int W2);
// The computer has laid all 13 tiles: a game and the player's tiles left (14 - Wxx).
Result computerOut(Match& match, int Wxx);
// Nobody can move: the side with fewer tiles left wins; only the selected scoring's
// counter changes, by one game or by the difference of tiles left.
Result blocked(Match& match, int Wxx, int W2, Scoring scoring);
// Nine games won ("Per partita") or 30 points ("Per pedina").
bool matchOver(const Match& match, Scoring scoring);
// The player's and the computer's score under the scoring: (scoredom1, scoredom2).
std::array<std::int16_t, 2> shownScores(const Match& match, Scoring scoring);

}  // namespace domino
