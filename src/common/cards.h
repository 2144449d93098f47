#pragma once
// A card of a 52-card deck is a number 0..51: rank n mod 13 (0 ace, 1..9 the two to
// the ten, 10 jack, 11 queen, 12 king) and suit n div 13 + 1 (1..4), shown only by colour.

#include <array>

namespace vb {

constexpr int kDeckSize = 52;
constexpr int cardRank(int n) { return n % 13; }
constexpr int cardSuit(int n) { return n / 13 + 1; }
constexpr int cardOf(int rank, int suit) { return (suit - 1) * 13 + rank; }

// The exchange of a five-card hand: the marked cards, left to right, take the cards at
// the deck positions first, first + 1, ...; the others keep their own (-1).
constexpr std::array<int, 5> replacementPositions(const std::array<bool, 5>& marked, int first = 5) {
  std::array<int, 5> from{-1, -1, -1, -1, -1};
  int next = first;
  for (int k = 0; k < 5; ++k)
    if (marked[k]) from[k] = next++;
  return from;
}

}  // namespace vb
