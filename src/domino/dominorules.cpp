/*
 * Pure functions over tile values: numbering and reversing tiles, how a tile lies at an end, the
 * computer's pick and the scoring of a finished game. Nothing here keeps state apart from the
 * Match passed in.
 */
#include "domino/dominorules.h"

#include <algorithm>

namespace domino {

// Skips the rows of smaller first values, then steps along row a: (0,6) is 6, (1,1) is 7, (6,6) is
// 27.
int tileNumber(int a, int b) { return 7 * a - a * (a - 1) / 2 + (b - a); }

Tile tileOf(int n) {
  for (std::int16_t a = 0; a < kValues; ++a)
    for (std::int16_t b = a; b < kValues; ++b)
      if (tileNumber(a, b) == n) return {a, b};
  return {};
}

Tile pictureOf(int n) {
  if (n < kTiles) return tileOf(n);
  const Tile t = tileOf(n - kTiles);
  return {t.right, t.left};
}

Lay layAt(End end, Tile tile, int open) {
  const int inner = end == End::Left ? tile.right : tile.left;
  const int outer = end == End::Left ? tile.left : tile.right;
  if (inner == open) return Lay::AsDealt;
  if (outer == open) return Lay::Reversed;
  return Lay::None;
}

int outerValue(End end, Tile tile, Lay lay) {
  const int asDealt = end == End::Left ? tile.left : tile.right;
  const int reversed = end == End::Left ? tile.right : tile.left;
  return lay == Lay::Reversed ? reversed : asDealt;
}

End endOf(int kind) { return kind == kLeftAsDealt || kind == kLeftReversed ? End::Left : End::Right; }

Lay layOf(int kind) {
  if (kind == kNoKind) return Lay::None;
  return kind == kRightAsDealt || kind == kLeftAsDealt ? Lay::AsDealt : Lay::Reversed;
}

// Each kind names the half that must touch the end: laid as dealt at the right end that is the
// tile's left half, reversed its right half.
bool fits(int kind, Tile tile, int a0, int b0) {
  switch (kind) {
    case kRightAsDealt:
      return tile.left == b0;
    case kLeftAsDealt:
      return tile.right == a0;
    case kRightReversed:
      return tile.right == b0;
    case kLeftReversed:
      return tile.left == a0;
    default:
      return false;
  }
}

int leftOpen(int kind, Tile tile) { return outerValue(endOf(kind), tile, layOf(kind)); }

Counts countValues(const std::vector<Tile>& tiles) {
  Counts counts{};
  for (const Tile& t : tiles)
    for (int v = 0; v < kValues; ++v)
      if (t.left == v || t.right == v) ++counts[std::size_t(v)];
  return counts;
}

bool holdsFit(const std::vector<Tile>& tiles, int a0, int b0) {
  return std::any_of(tiles.begin(), tiles.end(),
                     [&](const Tile& t) { return t.left == a0 || t.right == a0 || t.left == b0 || t.right == b0; });
}

std::vector<std::int16_t> preferenceList(const Counts& player) {
  std::vector<std::int16_t> list;
  for (int c = 0; c <= 6; ++c)
    for (std::int16_t v = 0; v < kValues; ++v)
      if (player[std::size_t(v)] == c) list.push_back(v);
  return list;
}

Choice computerChoice(const std::vector<std::int16_t>& list, const std::vector<Candidate>& hand, int a0, int b0, Level level) {
  for (const std::int16_t value : list)
    for (const Candidate& c : hand)
      for (const Kind kind : kKindOrder)
        if ((level != Level::Esperto || leftOpen(kind, c.tile) == value) && fits(kind, c.tile, a0, b0))
          return {kind, std::int16_t(c.slot)};
  return {};
}

// A fresh line, vm = vmx = 30, gives 30..30; vm = 27, vmx = 33 gives 28..32.
Range scrollRange(int vm, int vmx) { return {std::min(kCentre, vm + 1), std::max(kCentre, vmx - 1)}; }

QString resultText(Result result) {
  switch (result) {
    case Result::Won:
      return QStringLiteral("HAI VINTO");
    case Result::Lost:
      return QStringLiteral("HAI PERSO");
    case Result::Drawn:
      break;
  }
  return QStringLiteral("UN PARI");
}

Result playerOut(Match& match, int W2) {
  ++match.THUM;
  // W2 is one more than the computer's tiles laid: after 9 laid, W2 = 10 and the player gains 4
  // points. Both counters change, whatever the scoring.
  match.hm1 = std::int16_t(match.hm1 + (14 - W2));
  return Result::Won;
}

Result computerOut(Match& match, int Wxx) {
  ++match.TCOM;
  match.COM1 = std::int16_t(match.COM1 + (14 - Wxx));
  return Result::Lost;
}

Result blocked(Match& match, int Wxx, int W2, Scoring scoring) {
  // Comparing tiles laid compares tiles left: Wxx = 8, W2 = 6 leaves the player 6 and the computer
  // 8, so the player wins and, at Per pedina, gains 2.
  if (Wxx > W2) {
    if (scoring == Scoring::PerPartita) ++match.THUM;
    if (scoring == Scoring::PerPedina) match.hm1 = std::int16_t(match.hm1 + (Wxx - W2));
    return Result::Won;
  }
  if (W2 > Wxx) {
    if (scoring == Scoring::PerPartita) ++match.TCOM;
    if (scoring == Scoring::PerPedina) match.COM1 = std::int16_t(match.COM1 + (W2 - Wxx));
    return Result::Lost;
  }
  return Result::Drawn;
}

bool matchOver(const Match& match, Scoring scoring) {
  if (scoring == Scoring::PerPartita) return match.THUM == 9 || match.TCOM == 9;
  return match.hm1 >= 30 || match.COM1 >= 30;
}

std::array<std::int16_t, 2> shownScores(const Match& match, Scoring scoring) {
  if (scoring == Scoring::PerPartita) return {match.THUM, match.TCOM};
  return {match.hm1, match.COM1};
}

}  // namespace domino
