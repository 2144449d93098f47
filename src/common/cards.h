#pragma once
// A card of a 52-card deck is a number 0..51: rank n mod 13 (0 ace, 1..9 the two to
// the ten, 10 jack, 11 queen, 12 king) and suit n div 13 + 1 (1..4), shown only by colour.

namespace vb {

constexpr int kDeckSize = 52;
constexpr int cardRank(int n) { return n % 13; }
constexpr int cardSuit(int n) { return n / 13 + 1; }
constexpr int cardOf(int rank, int suit) { return (suit - 1) * 13 + rank; }

}  // namespace vb
