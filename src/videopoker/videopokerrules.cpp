#include "videopoker/videopokerrules.h"

#include <algorithm>
#include <initializer_list>

namespace videopoker {

std::int16_t cardValue(int n) { return n == kJoker ? kJokerValue : std::int16_t(n % 13); }

std::int16_t cardColour(int n) { return n == kJoker ? kJokerColour : std::int16_t(n / 13 + 1); }

int Evaluation::row() const {
  int lit = -1;
  for (int k = 0; k < kRows; ++k) {
    if (!markers[std::size_t(k)]) continue;
    if (lit != -1) return -1;
    lit = k;
  }
  return lit;
}

int pointsOf(const Markers& markers) {
  int points = 0;
  for (int k : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10})
    if (markers[std::size_t(k)]) points += kRowPoints[std::size_t(k)];
  return points;
}

Evaluation evaluateHand(const Hand& values, const Hand& colours, const Markers& before) {
  Evaluation e;
  e.markers = before;
  auto light = [&e](int k) { e.markers[std::size_t(k)] = true; };
  auto hide = [&e](std::initializer_list<int> rows) {
    for (int k : rows) e.markers[std::size_t(k)] = false;
  };
  auto v = [&values](int k) { return values[std::size_t(k)]; };

  // Pairs of hand positions with equal values.
  std::int16_t m = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (v(i) == v(j)) ++m;

  // The values of the groups, from the natural cards.
  std::array<std::int16_t, 5> coppie{};  // 1..4 used
  std::int16_t combvp0 = 0, combvp2 = 0;
  if (m == 1 || m == 3 || m == 6) {
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j)
        if (v(i) == v(j)) coppie[1] = v(i);
  }
  if (m == 2) {
    int i2 = 1;
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j)
        if (v(i) == v(j) && i2 <= 2) coppie[std::size_t(i2++)] = v(i);
    combvp0 = std::max(coppie[1], coppie[2]);
    combvp2 = std::min(coppie[1], coppie[2]);
    // a pair of aces is the higher pair
    if (coppie[1] == 0 || coppie[2] == 0) {
      combvp0 = 0;
      combvp2 = coppie[1] == 0 ? coppie[2] : coppie[1];
    }
  }
  if (m == 4) {
    bool found = false;
    for (int i = 0; i < 5 && !found; ++i)
      for (int j = i + 1; j < 5 && !found; ++j)
        if (v(i) != v(j)) {
          coppie[1] = v(i);
          coppie[2] = v(j);
          found = true;
        }
    for (int k = 0; k < 5; ++k) {
      if (v(k) == coppie[1]) ++coppie[3];
      if (v(k) == coppie[2]) ++coppie[4];
    }
    combvp0 = coppie[3] == 3 ? coppie[1] : coppie[2];
    combvp2 = coppie[3] == 3 ? coppie[2] : coppie[1];
  }

  // Pairs of hand positions with equal colours: 10 when all five share one, 6 when four do.
  std::int16_t mo = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (colours[std::size_t(i)] == colours[std::size_t(j)]) ++mo;

  // The natural values in ascending order; the joker, if any, goes last.
  std::array<std::int16_t, 5> ordmano{};
  int md = 0;
  for (std::int16_t value = 0; value <= 12; ++value)
    for (int k = 0; k < 5; ++k)
      if (v(k) == value) ordmano[std::size_t(md++)] = value;
  std::int16_t JK = 0;
  for (int k = 0; k < 5; ++k)
    if (v(k) == kJokerValue) {
      JK = 1;
      ordmano[4] = kJokerValue;
    }
  const int S0 = ordmano[0], S1 = ordmano[1], S3 = ordmano[3], S4 = ordmano[4];

  // The rules, in this order, each on what the earlier ones left.
  if (m == 0) light(kManoNulla);
  // joker straight flush
  if (S3 - S0 <= 4 && S4 == kJokerValue && m == 0 && mo == 6) {
    hide({kManoNulla, kScala, kColore, kColoreRosso});
    light(kScalaReale);
    JK = 0;
  }
  // joker straight flush to the ace
  if (S3 - S1 <= 3 && S4 == kJokerValue && S1 >= 9 && m == 0 && S0 == 0 && mo == 6) {
    hide({kManoNulla, kScala, kColore, kColoreRosso});
    light(kScalaReale);
    JK = 0;
  }
  // joker flush
  if (mo == 6 && JK == 1) {
    mo = 10;
    JK = 0;
  }
  // joker straight: four in a row
  if (S3 - S0 == 3 && m == 0 && JK == 1) {
    hide({kManoNulla});
    light(kScala);
    JK = 0;
  }
  // joker straight: the joker fills a gap
  if (S3 - S0 == 4 && S4 == kJokerValue && m == 0 && JK == 1) {
    hide({kManoNulla});
    light(kScala);
    JK = 0;
  }
  // joker straight to the ace
  if (S3 - S1 <= 3 && S4 == kJokerValue && S1 >= 9 && m == 0 && S0 == 0 && JK == 1) {
    hide({kManoNulla});
    light(kScala);
    JK = 0;
  }
  // the joker alone is a pair
  if (m == 0 && JK == 1) {
    hide({kManoNulla});
    coppie[1] = 15;
    m = 1;
    JK = 0;
  }
  // the joker joins a group, one step only
  if (m == 1 && JK == 1) {
    m = 3;
    JK = 0;
  }
  if (m == 2 && JK == 1) {
    m = 4;
    JK = 0;
  }
  if (m == 3 && JK == 1) {
    m = 6;
    JK = 0;
  }
  if (m == 6 && JK == 1) {
    m = 12;
    JK = 0;
  }
  if (m == 1) light(kCoppia);
  if (m == 2) light(kDoppiaCoppia);
  if (m == 3) light(kTris);
  // straight
  if (S4 - S0 == 4 && m == 0) {
    hide({kManoNulla});
    light(kScala);
  }
  // straight to the ace: ace, ten, jack, queen, king
  if (S4 - S1 == 3 && S4 == 12 && m == 0 && S0 == 0) {
    hide({kManoNulla});
    light(kScala);
  }
  if (m == 4) light(kFull);
  // flush
  if (mo == 10) {
    hide({kManoNulla});
    light(kColore);
  }
  // red flush: the card in hand position 1 decides
  if (colours[1] == kRedColour && mo == 10) {
    hide({kColore});
    light(kColoreRosso);
  }
  if (m == 6) light(kPoker);
  if (m == 12) light(kPokerissimo);
  // straight flush
  if (S4 - S0 == 4 && m == 0 && mo == 10) {
    hide({kScala, kColore, kColoreRosso});
    light(kScalaReale);
  }
  // straight flush to the ace
  if (S4 - S1 == 3 && S4 == 12 && m == 0 && mo == 10 && S0 == 0) {
    hide({kScala, kColore, kColoreRosso});
    light(kScalaReale);
  }

  // The cards that make the combination; the joker is never painted.
  for (int k = 0; k < 5; ++k) {
    vb::Colour& frame = e.frames[std::size_t(k)];
    if (m == 1 || m == 3 || m == 6) {
      if (v(k) == coppie[1]) frame = kDarkBlue;
    }
    if (m == 2 || m == 4) {
      if (v(k) == combvp0) frame = kDarkBlue;
      if (v(k) == combvp2) frame = kLightBlue;
    }
  }
  return e;
}

}  // namespace videopoker
