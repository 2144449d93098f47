#pragma once
// The meld tests of Ramino, for the player and for the computer.
//
// A meld is three cards that are a set (three equal ranks, suits not compared) or a
// run (three consecutive ranks of one suit). Ranks are 0 (ace) to 12 (king), suits
// 1 to 4. The two sides differ on the ace: the player's test takes both A-2-3 and
// Q-K-A, the computer's only A-2-3. Neither takes a wrap such as K-A-2.

#include <cstdint>

namespace ramino {

// The player's test, with the ranks a, b, d and the suits s, t, u of the three
// selected cards in slot order.
bool isMeld(std::int16_t a, std::int16_t b, std::int16_t d, std::int16_t s, std::int16_t t, std::int16_t u);

// The computer's set: three equal ranks.
bool isComputerSet(std::int16_t a, std::int16_t b, std::int16_t c);

// The computer's run: one suit and |a - c| + |a - b| + |b - c| = 4, with a, b, c the
// ranks in the order the search takes them (positions i, j, i2).
bool isComputerRun(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t sa, std::int16_t sb, std::int16_t sc);

// Two cards of one rank.
inline bool isPair(std::int16_t a, std::int16_t b) { return a == b; }

}  // namespace ramino
