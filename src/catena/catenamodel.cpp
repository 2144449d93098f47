/*
 * Implements Model's moves over positions 1 to 7; index 0 of each array is unused. deal clears the
 * marks and move flags and looks up each position's values from the tile tables by code. Every
 * move that changes tiles then calls recount. Replacement and swap each keep a mark count (W1, sw)
 * beside the panel colours, and the flags replacing and swapping close a move once it is made. The
 * score, level and full-chain counts go through add16, so they stop at the 16-bit bounds.
 */
#include "catena/catenamodel.h"

#include <utility>

#include "common/cards.h"

namespace catena {

Model::Model() {
  back.fill(kNotForReplacement);
  border.fill(kNotForSwap);
}

void Model::fillTileTables() {
  sincat = kLeftValues;
  descat = kRightValues;
}

void Model::deal(const std::vector<int>& codes) {
  sw2 = 0;
  W1 = 0;
  // sw starts at 5, and each swap mark lowers it by one, so two marks bring it to 3.
  sw = 5;
  ii = 0;
  i1 = 0;
  i2 = 0;
  replacing = true;
  swapping = true;
  for (int p = 1; p <= kChain; ++p) border[std::size_t(p)] = kNotForSwap;
  for (int p = 1; p <= kPositions; ++p) {
    const auto at = std::size_t(p);
    pedcat[at] = std::int16_t(codes.at(at - 1));
    tileAt[at] = pedcat[at];
  }
  for (int p = 1; p <= kChain; ++p) back[std::size_t(p)] = kNotForReplacement;
  for (int p = 1; p <= kPositions; ++p) {
    const auto at = std::size_t(p);
    // Code 4, for example, gives left value 1 and right value 2.
    sinpos[at] = sincat[std::size_t(pedcat[at])];
    despos[at] = descat[std::size_t(pedcat[at])];
  }
  sostcat.fill(0);
  dealt = true;
  recount();
}

void Model::recount() { links = std::int16_t(countLinks(sinpos, despos)); }

Mark Model::markForReplacement(int p, Option option) {
  if (!replacing || p < 1 || p > kChain) return Mark::Unchanged;
  const auto at = std::size_t(p);
  // OneSwap allows two marks: a third unmarked position returns Unchanged, and its back colour
  // stays as it was.
  if (back[at] == kNotForReplacement && W1 < replacementsAllowed(option)) {
    back[at] = kForReplacement;
    ++W1;
    sostcat[at] = 1;
    return Mark::Marked;
  }
  if (back[at] == kForReplacement) {
    back[at] = kNotForReplacement;
    --W1;
    sostcat[at] = 0;
    return Mark::Unmarked;
  }
  return Mark::Unchanged;
}

bool Model::replace() {
  if (W1 <= 0 || !replacing) return false;
  replacing = false;
  // The leftmost marked position takes reserve tile 6, the next one tile 7.
  std::array<bool, kChain> marked{};
  for (std::size_t k = 0; k < kChain; ++k) marked[k] = sostcat[k + 1] == 1;
  // A negative entry means position k+1 keeps its tile. pedcat keeps the code dealt at each
  // position; only tileAt and the values are copied.
  const std::array<int, kChain> from = vb::replacementPositions(marked, kChain + 1);
  for (std::size_t k = 0; k < kChain; ++k) {
    if (from[k] < 0) continue;
    const auto p = k + 1, r = std::size_t(from[k]);
    tileAt[p] = tileAt[r];
    sinpos[p] = sinpos[r];
    despos[p] = despos[r];
  }
  recount();
  for (int p = 1; p <= kChain; ++p) back[std::size_t(p)] = kNotForReplacement;
  sostcat.fill(0);
  W1 = 0;
  return true;
}

Mark Model::markForSwap(int p) {
  if (!swapping || p < 1 || p > kChain) return Mark::Unchanged;
  const auto at = std::size_t(p);
  // sw > 3 admits exactly two marks: 5 becomes 4, then 3.
  if (border[at] == kNotForSwap && sw > 3) {
    border[at] = kForSwap;
    --sw;
    return Mark::Marked;
  }
  if (border[at] == kForSwap) {
    ++sw;
    border[at] = kNotForSwap;
    return Mark::Unmarked;
  }
  return Mark::Unchanged;
}

bool Model::swap(Option option) {
  // ii stays non-zero after the last allowed swap, since only the reset below clears it.
  if (sw != 3 || ii != 0 || !swapping) return false;
  ++sw2;
  for (int p = 1; p <= kChain; ++p) {
    const auto at = std::size_t(p);
    if (border[at] != kForSwap) continue;
    // The scan runs left to right, so i1 is always the smaller position.
    ++ii;
    if (ii == 1) i1 = std::int16_t(p);
    if (ii == 2) i2 = std::int16_t(p);
    border[at] = kNotForSwap;
  }
  const auto a = std::size_t(i1), b = std::size_t(i2);
  std::swap(tileAt[a], tileAt[b]);
  std::swap(sinpos[a], sinpos[b]);
  std::swap(despos[a], despos[b]);
  recount();
  swapping = false;
  // TwoSwaps: after the first swap sw2 is 1 and the swap is armed again; after the second,
  // swapping stays false. OneSwap stops after one swap.
  if (sw2 < swapsAllowed(option)) {
    // the next swap of this hand
    sw = 5;
    ii = 0;
    swapping = true;
  }
  return true;
}

bool Model::closeHand() {
  ctK = std::int16_t(ctK + 1);
  SOMMA = add16(SOMMA, links);
  // A full chain adds 4 to the score and 1 to ww2, and takes back the hand just counted.
  if (links == kFullChain) {
    ctK = std::int16_t(ctK - 1);
    ww2 = add16(ww2, 1);
  }
  if (ctK != kHandsPerLevel) return false;
  ctK = 0;
  return true;
}

void Model::newGame() {
  SOMMA = 0;
  ww2 = 0;
  LV = 1;
}

void Model::continueLevel() {
  LV = add16(LV, 1);
  ww2 = 0;
  // The cost is saturating: a score of -32760 stays at -32768.
  SOMMA = add16(SOMMA, -kLevelCost);
}

void Model::endGame() {
  ctK = 0;
  fillTileTables();
  LV = 0;
}

Load Model::load(std::int16_t score, std::int16_t level) {
  // The values read are kept even when they are rejected below.
  leggicat[1] = score;
  leggicat[2] = level;
  if (score == 0) return Load::NoGame;
  if (score < 0) return Load::Unchanged;
  SOMMA = score;
  LV = level;
  return Load::Loaded;
}

}  // namespace catena
