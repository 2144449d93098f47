#pragma once
// A game of Catena without its window: the tile tables, the hand on the board with its
// two moves, and the score, level and hands of the level. The window copies it to its
// controls after every change.
//
// Each move works on the marks that the panels behind the chain positions carry in their
// colours: the back colour marks a position for replacement, the border for the swap.

#include <array>
#include <cstdint>
#include <vector>

#include "catena/catenarules.h"
#include "common/colour.h"

namespace catena {

// What a click on a position's button did to its mark.
enum class Mark { Unchanged, Marked, Unmarked };

// What CARICA makes of the two integers read.
enum class Load {
  NoGame,     // score 0: nothing saved
  Loaded,     // score 1 or more: score and level taken
  Unchanged,  // a score below 0
};

struct Model {
  Model();

  // The tile tables, filled at start-up and by FINE.
  void fillTileTables();

  // A new hand of the seven codes drawn (positions 1 to 7, all different): every mark
  // cleared, both moves usable again and the links counted.
  void deal(const std::vector<int>& codes);

  // The links of the chain counted again into `links`.
  void recount();

  // SOSTITUZIONE under chain position p (1 to 5): marks it while the option allows
  // another mark, or unmarks it.
  Mark markForReplacement(int p, Option option);
  // SOSTITUZIONE: the marked positions, left to right, take reserve tiles 6 and 7.
  // Nothing happens, and false comes back, unless a position is marked.
  bool replace();

  // SCAMBIO above chain position p (1 to 5): marks it while fewer than two are marked,
  // or unmarks it.
  Mark markForSwap(int p);
  // SCAMBIA: the two marked positions exchange their tiles, unreversed. Nothing happens,
  // and false comes back, unless two positions are marked for a swap still allowed.
  bool swap(Option option);

  // NUOVA MANO: the links are added to the score; a full chain does not use up a hand.
  // True when this was the tenth counted hand: the level ends.
  bool closeHand();

  // NUOVA PARTITA: score 0, level 1.
  void newGame();
  // CONTINUA: the next level, 30 points taken off the score.
  void continueLevel();
  // FINE: the level's hands and the level back to 0, the tables filled again.
  void endGame();
  // CARICA of the two integers read (0 for what could not be read).
  Load load(std::int16_t score, std::int16_t level);

  // The tile tables by code.
  std::array<std::int16_t, kTiles> sincat{};  // left value
  std::array<std::int16_t, kTiles> descat{};  // right value

  // The hand, positions 1 to 7.
  bool dealt = false;                           // a hand was dealt in this run
  std::array<std::int16_t, kTiles> pedcat{};    // code dealt to each position
  std::array<std::int16_t, kTiles> tileAt{};    // code of the tile each position shows now
  Values sinpos{};                              // left value of the tile each position shows
  Values despos{};                              // right value
  std::int16_t links = 0;                       // links of the chain, 0 to 4
  std::array<vb::Colour, kChain + 1> back{};    // panel back colour: replacement mark (1 to 5)
  std::array<vb::Colour, kChain + 1> border{};  // panel border colour: swap mark (1 to 5)

  // The replacement.
  std::int16_t W1 = 0;                                 // positions marked, 0 to 2
  std::array<std::int16_t, kPositions + 1> sostcat{};  // 1 for a marked position
  bool replacing = true;                               // not yet made in this hand

  // The swap.
  std::int16_t sw = 5;   // 5 minus the positions marked
  std::int16_t sw2 = 0;  // swaps made in this hand
  std::int16_t ii = 0;   // marked positions the last swap found; 0 while a swap may be made
  std::int16_t i1 = 0;   // left position of the last swap
  std::int16_t i2 = 0;   // right position of the last swap
  bool swapping = true;  // a swap may still be made in this hand

  // The game.
  std::int16_t SOMMA = 0;                  // the score
  std::int16_t LV = 0;                     // the level
  std::int16_t ctK = 0;                    // hands counted in the level, 0 to 9
  std::int16_t ww2 = 0;                    // full chains (EN PLEIN) in the level
  std::array<std::int16_t, 3> leggicat{};  // (1) score and (2) level last read by CARICA
};

}  // namespace catena
