#pragma once
// One game of block domino without the window: the deal, the hands, the line of play
// and its two open ends, the progress counters and the match scores. The table's turn
// (whose move it is, the frame colours, the result) lives in its controls; the handlers
// ask this model for the moves and copy what it holds to the screen.
//
// Pictures are named as the table's slot pictures: n (0..27) is slot n as dealt,
// n + 28 the same tile reversed, kBlank the end picture with the X.

#include <array>
#include <cstdint>
#include <vector>

#include "domino/dominorules.h"

namespace domino {

constexpr std::int16_t kBlank = 56;
constexpr std::int16_t kNoPicture = -1;

// Which hand slots (1..14) still hold their tile; element 0 unused.
using Hand = std::array<bool, kLastHandSlot + 1>;

struct Game : Match {
  // Deals the tiles of a permutation of 0..27 to the slots 0..27 and resets the game:
  // the opening tile alone on the line at 30, both ends blank, nothing laid.
  void deal(const std::vector<int>& permutation);

  Tile slot(int s) const { return {sxdom[std::size_t(s)], dxdom[std::size_t(s)]}; }
  // The tiles of the player's hand that are still held.
  std::vector<Tile> held(const Hand& hand) const;
  // The computer's unplayed tiles in deal order.
  std::vector<Candidate> computerHand() const;

  // The values of hand slot s seen from an end: axx the half facing the line as dealt,
  // bxx the outer one.
  void face(End end, int s);
  // Lays hand slot s at the end when it fits (as dealt first): the line grows, the end
  // takes the outer value, Wxx counts it. None when it does not fit.
  Lay playerPlay(End end, int s);

  // The computer's search (preference list from contadom, then the choice).
  Choice computerSearch(Level level);
  // Lays the chosen tile: ss, id, fuoridom, the open value, W2 and the line.
  void computerLay(const Choice& choice);

  // j2: whether the player holds a tile for a0 or b0.
  void testPlayable(const Hand& hand);
  // contadom: the player's counts (0..6) and the computer's unplayed counts (7..13).
  void count(const Hand& hand);

  // The values slot picture k shows, left and right.
  Tile shows(int k) const { return k < kTiles ? slot(k) : Tile{dxdom[std::size_t(k - kTiles)], sxdom[std::size_t(k - kTiles)]}; }
  // The picture at a line position, kNoPicture where nothing lies.
  std::int16_t pictureAt(int position) const { return line[std::size_t(position)]; }

  std::array<std::int16_t, kTiles> mazzodom{};              // tile number dealt to each slot
  std::array<std::int16_t, kTiles> sxdom{};                 // left value of each slot as dealt
  std::array<std::int16_t, kTiles> dxdom{};                 // right value of each slot as dealt
  std::array<std::int16_t, kTiles> fuoridom{};              // 1 once the computer has laid slot 15..27
  std::int16_t a0 = 0, b0 = 0;                              // open values at the left and the right end
  std::int16_t vm = kCentre, vmx = kCentre;                 // lowest and highest position of the line
  std::int16_t Wxx = 0;                                     // tiles the player has laid
  std::int16_t W2 = 1;                                      // 1 + tiles the computer has laid
  std::int16_t j2 = 0;                                      // 1 when the player holds a fitting tile
  std::int16_t ss = kNoKind;                                // kind of the computer's play in this turn
  std::int16_t id = 0;                                      // slot the computer laid last
  std::int16_t axx = 0, bxx = 0;                            // the clicked tile seen from its end
  std::array<std::int16_t, 14> contadom{};                  // legend counts
  std::vector<std::int16_t> ordinedom;                      // the computer's preference list
  std::array<std::int16_t, kPositions> line = emptyLine();  // picture at each position vm..vmx
  std::int16_t leftEnd = kBlank;                            // picture of wwwdom2
  std::int16_t rightEnd = kBlank;                           // picture of wwwdom

 private:
  static std::array<std::int16_t, kPositions> emptyLine() {
    std::array<std::int16_t, kPositions> l;
    l.fill(kNoPicture);
    return l;
  }
  void grow(End end, std::int16_t picture, int outer);
};

}  // namespace domino
