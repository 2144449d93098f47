/*
 * Holds one game of block domino in arrays indexed by deal slot and by line position. deal resets
 * everything. playerPlay and computerLay extend the line through grow. computerSearch reads the
 * player's counts that the last count call left in contadom.
 */
#include "domino/dominomodel.h"

namespace domino {

void Game::deal(const std::vector<int>& permutation) {
  // W2 starts at 1, not 0, so 14 - W2 is the computer's tiles left: 13 at the deal.
  fuoridom.fill(0);
  Wxx = 0;
  W2 = 1;
  ss = kNoKind;
  for (std::size_t k = 0; k < std::size_t(kTiles); ++k) {
    mazzodom[k] = std::int16_t(permutation[k]);
    const Tile t = pictureOf(mazzodom[k]);
    sxdom[k] = t.left;
    dxdom[k] = t.right;
  }
  // The opening tile's two values are the first open ends; both end pictures stay blank until a
  // tile is laid there.
  a0 = sxdom[kOpeningSlot];
  b0 = dxdom[kOpeningSlot];
  vm = kCentre;
  vmx = kCentre;
  line = emptyLine();
  line[kCentre] = kOpeningSlot;
  leftEnd = kBlank;
  rightEnd = kBlank;
}

std::vector<Tile> Game::held(const Hand& hand) const {
  std::vector<Tile> tiles;
  for (int s = kFirstHandSlot; s <= kLastHandSlot; ++s)
    if (hand[std::size_t(s)]) tiles.push_back(slot(s));
  return tiles;
}

std::vector<Candidate> Game::computerHand() const {
  std::vector<Candidate> hand;
  for (int s = kFirstComputerSlot; s <= kLastComputerSlot; ++s)
    if (fuoridom[std::size_t(s)] == 0) hand.push_back({s, slot(s)});
  return hand;
}

void Game::grow(End end, std::int16_t picture, int outer) {
  if (end == End::Left) {
    // The left end grows down from 30 and the right end up, so the line always fills vm..vmx
    // without a gap.
    --vm;
    line[std::size_t(vm)] = picture;
    leftEnd = picture;
    a0 = std::int16_t(outer);
  } else {
    ++vmx;
    line[std::size_t(vmx)] = picture;
    rightEnd = picture;
    b0 = std::int16_t(outer);
  }
}

void Game::face(End end, int s) {
  const Tile t = slot(s);
  axx = end == End::Left ? t.right : t.left;
  bxx = end == End::Left ? t.left : t.right;
}

Lay Game::playerPlay(End end, int s) {
  face(end, s);
  const Tile t = slot(s);
  // Example: at the left end with a0 = 3, slot tile (2,3) fits as dealt, shows picture s and
  // leaves a0 = 2; tile (3,5) fits reversed, shows s + 28 and leaves a0 = 5.
  const Lay lay = layAt(end, t, end == End::Left ? a0 : b0);
  if (lay == Lay::None) return lay;
  grow(end, std::int16_t(lay == Lay::AsDealt ? s : s + kTiles), outerValue(end, t, lay));
  ++Wxx;
  return lay;
}

Choice Game::computerSearch(Level level) {
  Counts player{};
  // Only the player's seven counts feed the preference list; the computer's counts in 7..13 take
  // no part.
  for (int v = 0; v < kValues; ++v) player[std::size_t(v)] = contadom[std::size_t(v)];
  ordinedom = preferenceList(player);
  return computerChoice(ordinedom, computerHand(), a0, b0, level);
}

void Game::computerLay(const Choice& choice) {
  ss = choice.kind;
  id = choice.slot;
  // Marking the slot drops it from computerHand, so it is not offered again.
  fuoridom[std::size_t(id)] = 1;
  const Tile t = slot(id);
  const End end = endOf(choice.kind);
  const Lay lay = layOf(choice.kind);
  grow(end, std::int16_t(lay == Lay::AsDealt ? id : id + kTiles), outerValue(end, t, lay));
  ++W2;
}

void Game::testPlayable(const Hand& hand) { j2 = holdsFit(held(hand), a0, b0) ? 1 : 0; }

void Game::count(const Hand& hand) {
  const Counts player = countValues(held(hand));
  std::vector<Tile> theirs;
  for (const Candidate& c : computerHand()) theirs.push_back(c.tile);
  const Counts computer = countValues(theirs);
  for (std::size_t v = 0; v < std::size_t(kValues); ++v) {
    contadom[v] = player[v];
    contadom[v + kValues] = computer[v];
  }
}

}  // namespace domino
