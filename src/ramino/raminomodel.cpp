#include "ramino/raminomodel.h"

#include <algorithm>

#include "common/cards.h"
#include "ramino/raminorules.h"

namespace ramino {

namespace {
constexpr std::size_t at(int p) { return std::size_t(p); }
}  // namespace

Game::Game() {
  frameColour.fill(kNormalFrame);
  raminShown[at(kComputerDrawn)] = true;  // inside its hidden frame
  for (int k = kComputerFirst; k <= kComputerLast; ++k) raminLeft[at(k)] = designLeft(k);
}

int Game::cardAt(int p) const { return vb::cardOf(valram[at(p)], semram[at(p)]); }

std::vector<int> Game::cardsInPlay() const {
  std::vector<int> cards;
  for (int p = 0; p < kHandSlots; ++p) cards.push_back(cardAt(p));
  for (int p = kComputerFirst; p <= kComputerLast; ++p) cards.push_back(cardAt(p));
  for (int k = 0; k < vmx2; ++k) cards.push_back(visualCard[at(k)]);
  for (int p = dt; p < kStockEnd; ++p) cards.push_back(cardAt(p));
  // Right after a push the table card is still the newest history card until a card
  // is given up in its place; meanwhile the card drawn from the stock is held apart:
  // the player's on the stock, or the computer's when a win ended its turn first.
  const bool tableInHistory = vmx2 > 0 && visualCard[at(vmx2 - 1)] == cardAt(kTable);
  if (!tableInHistory)
    cards.push_back(cardAt(kTable));
  else
    cards.push_back(cardAt(drawnShown ? kPlayerDrawn : kComputerDrawn));
  return cards;
}

// ---------------------------------------------------------------- moving cards

void Game::moveCard(int from, int to) {
  valram[at(to)] = valram[at(from)];
  semram[at(to)] = semram[at(from)];
}

void Game::exchangeCards(int p, int q) {
  std::swap(valram[at(p)], valram[at(q)]);
  std::swap(semram[at(p)], semram[at(q)]);
}

void Game::clearSelection() {
  for (auto& colour : frameColour)
    if (colour == kSelectedFrame) colour = kNormalFrame;
}

void Game::cardButtons(bool arrows, vb::Colour colour) {
  ramComArrows = arrows;
  ramComColour = colour;
}

// ---------------------------------------------------------------- the deal and the match

void Game::avvioRAM(vb::Random& random) {
  for (i16 r = 0; r <= 12; ++r)
    for (int suit = 1; suit <= 4; ++suit) {
      valcar[at(vb::cardOf(r, suit))] = r;
      semcar[at(vb::cardOf(r, suit))] = i16(suit);
    }
  drawnShown = false;
  takenShown = false;
  tavoloram = true;
  mazzoram = true;
  ramturncom = false;
  ramlas = false;
  scambiaram = false;
  rampar = ramvin = ramper = false;
  ramComOn = true;
  cardButtons(false, kSegnaColour);
  setScrollMax(0);
  lib = 0;
  visualShown.fill(false);
  vmx2 = 0;
  c = 0;
  dt = kStockFirst;
  LVr = 0;
  // 51 distinct cards; position 51 is never written. The shuffle seeds from the clock.
  const std::vector<int> deck = vb::shuffle(random, vb::kDeckSize, 51);
  for (std::size_t p = 0; p < deck.size(); ++p) mazram[p] = i16(deck[p]);
  avvram = false;
  ramcomp = false;
  for (std::size_t p = 0; p < std::size_t(kPositions); ++p) {
    valram[p] = valcar[at(mazram[p])];
    semram[p] = semcar[at(mazram[p])];
    statram[p] = kLoose;
  }
}

void Game::formLoad(vb::Random& random) {
  ComRAM1 = 0;
  ply1 = 0;
  scambram[1] = kNoSlot;
  scambram[2] = kNoSlot;
  avvioRAM(random);
}

void Game::GIOCORAM_Click() {
  ramvin = false;
  ramper = false;
  ramComOn = true;
}

void Game::nextGame(vb::Random& random) {
  c = 0;
  frameColour.fill(kNormalFrame);
  for (int k = kComputerFirst; k <= kComputerDrawn; ++k) raminShown[at(k)] = false;
  Continuaramino = false;
  avvioRAM(random);
}

void Game::ALTRORAM_Click(vb::Random& random) {
  ply1 = 0;
  ComRAM1 = 0;
  nextGame(random);
}

// On the table ESCI does what ALTRA PARTITA does; the window also changes screens.
void Game::ramesc_Click(vb::Random& random) { ALTRORAM_Click(random); }

void Game::Continuaramino_Click(vb::Random& random) { nextGame(random); }

void Game::gameWon(Side winner) {
  ramComOn = false;
  mazzoram = false;
  tavoloram = false;
  ramturncom = false;
  i16& wins = winner == Side::Player ? ply1 : ComRAM1;
  wins = i16(wins + 1);
  Continuaramino = wins < kMatchWins;
  (winner == Side::Player ? ramvin : ramper) = true;
}

void Game::drawnGame(Side drawer) {
  ramComOn = false;
  ramComArrows = false;  // SEGNA again, in the colour the buttons have
  rampar = true;
  if (drawer == Side::Player) ramlas = false;
  Continuaramino = true;
  mazzoram = false;
  tavoloram = false;
  ramturncom = false;
}

// ---------------------------------------------------------------- the history

void Game::historyPush() {
  visualCard[at(vmx2)] = i16(cardAt(kTable));
  visualShown[at(vmx2)] = true;
  setScrollMax(vmx2);
  vmx2 = i16(vmx2 + 1);
  setScrollValue(scrollMax);
}

void Game::VScrollram1_Change() {
  for (int k = 0; k < kHistoryPlaces; ++k) visualShown[at(k)] = k == scrollValue;
}

void Game::setScrollValue(int value) {
  value = std::clamp(value, 0, int(scrollMax));
  if (value == scrollValue) return;
  scrollValue = i16(value);
  VScrollram1_Change();
}

void Game::setScrollMax(int maximum) {
  scrollMax = i16(maximum);
  setScrollValue(scrollValue);
}

// ---------------------------------------------------------------- the player's turn

void Game::holdTakenCard() {
  lib = 1;
  tavoloram = false;
  mazzoram = false;
  clearSelection();
  cardButtons(true, kArrowsColour);
  ramlas = true;
  scambiaram = false;
  c = 0;
}

void Game::mazzoram_Click() {
  historyPush();
  holdTakenCard();
  drawnShown = true;
  moveCard(dt, kPlayerDrawn);
  dt = i16(dt + 1);
  if (dt == kStockEnd) drawnGame(Side::Player);
}

void Game::tavoloram_Click() {
  holdTakenCard();
  takenShown = true;
  moveCard(kTable, kPlayerDrawn);
}

void Game::ramlas_Click() {
  cardButtons(false, kSegnaColour);
  clearSelection();
  ramlas = false;
  c = 0;
  if (lib == 1) {
    lib = 0;
    drawnShown = false;
    takenShown = false;
    moveCard(kPlayerDrawn, kTable);
    tavoloram = false;
    mazzoram = false;
    ramturncom = true;
  }
}

void Game::breakMeld(int Index) {
  const int first = Index - Index % 3;
  for (int p = first; p < first + 3; ++p)
    if (p != Index) frameColour[at(p)] = kNormalFrame;
}

void Game::ramCom_Click(int Index) {
  vb::Colour& frame = frameColour[at(Index)];
  i16& latch = premram[at(Index)];
  // 1. The latch, so that one click selects or deselects, never both.
  latch = 1;
  // 2. Select; a melded card breaks its meld first.
  if (latch == 1 && c < 3 && frame != kSelectedFrame) {
    if (frame == kMeldFrame) breakMeld(Index);
    frame = kSelectedFrame;
    c = i16(c + 1);
    latch = 0;
  }
  // 3. Deselect.
  if (latch == 1 && frame == kSelectedFrame) {
    c = i16(c - 1);
    frame = kNormalFrame;
    latch = 0;
  }
  // 4. With a drawn card held, the selected card goes to the table and the drawn card
  //    takes its slot: the player's turn is over.
  if (lib == 1 && !mazzoram && c <= 1) {
    lib = 0;
    for (int p = 0; p < kHandSlots; ++p) {
      if (selected(p)) {
        moveCard(p, kTable);
        moveCard(kPlayerDrawn, p);
        drawnShown = false;
        takenShown = false;
        frameColour[at(p)] = kNormalFrame;
      }
    }
    cardButtons(false, kSegnaColour);
    ramlas = false;
    c = 0;
    tavoloram = false;
    mazzoram = false;
    ramturncom = true;
  }
  // 5. The swap button, for exactly two selected cards.
  scambiaram = c == 2;
  // 6. Three selected cards that make a meld are laid into the first free triple.
  if (c == 3) {
    cc = 0;
    for (int p = 0; p < kHandSlots; ++p) {
      if (!selected(p)) continue;
      combval[at(cc)] = valram[at(p)];
      combsem[at(cc)] = semram[at(p)];
      cc = i16(cc + 1);
    }
    if (isMeld(combval[0], combval[1], combval[2], combsem[0], combsem[1], combsem[2])) layMeld();
    countYellow();
    if (ws == 9) {
      gameWon(Side::Player);
      ramcomp = false;
    }
  }
}

void Game::layMeld() {
  c = 0;
  if (!melded(0))
    yy = 0;
  else if (!melded(3))
    yy = 3;
  else if (!melded(6))
    yy = 6;
  for (int p = 0; p < kHandSlots; ++p) {
    if (!selected(p)) continue;
    exchangeCards(p, yy);
    frameColour[at(yy)] = kMeldFrame;
    yy = i16(yy + 1);
  }
  for (auto& colour : frameColour)
    if (colour != kMeldFrame) colour = kNormalFrame;
}

void Game::countYellow() { ws = i16(std::count(frameColour.begin(), frameColour.end(), kMeldFrame)); }

void Game::scambiaram_Click() {
  if (c != 2) return;
  for (int p = 0; p < kHandSlots; ++p) {
    if (!selected(p)) continue;
    if (scambram[1] == kNoSlot) scambram[1] = i16(p);
    if (scambram[1] != kNoSlot) scambram[2] = i16(p);
    frameColour[at(p)] = kNormalFrame;
  }
  exchangeCards(scambram[1], scambram[2]);
  scambram[1] = kNoSlot;
  scambram[2] = kNoSlot;
  c = 0;
  scambiaram = false;
}

// ---------------------------------------------------------------- the computer's turn

void Game::clearPairs() {
  for (int p = kComputerFirst; p <= kComputerLast; ++p)
    if (statram[at(p)] == kPaired) statram[at(p)] = kLoose;
}

void Game::markMeld(int i, int j, int i2) {
  for (int p : {i, j, i2}) {
    statram[at(p)] = kMelded;
    grupram[at(p)] = LVr;
  }
  LVr = i16(LVr + 1);
}

void Game::meldSearch() {
  auto free3 = [this](int i, int j, int i2) {
    return i != j && i != i2 && j != i2 && statram[at(i)] != kMelded && statram[at(j)] != kMelded && statram[at(i2)] != kMelded;
  };
  // Sets, then runs: the first triple in the order j, i, i2 wins its cards.
  for (int j = kComputerFirst; j <= kComputerDrawn; ++j)
    for (int i = kComputerFirst; i <= kComputerDrawn; ++i)
      for (int i2 = kComputerFirst; i2 <= kComputerDrawn; ++i2)
        if (free3(i, j, i2) && isComputerSet(valram[at(i)], valram[at(j)], valram[at(i2)])) markMeld(i, j, i2);
  for (int j = kComputerFirst; j <= kComputerDrawn; ++j)
    for (int i = kComputerFirst; i <= kComputerDrawn; ++i)
      for (int i2 = kComputerFirst; i2 <= kComputerDrawn; ++i2)
        if (free3(i, j, i2) &&
            isComputerRun(valram[at(i)], valram[at(j)], valram[at(i2)], semram[at(i)], semram[at(j)], semram[at(i2)]))
          markMeld(i, j, i2);
  // Pairs of loose cards.
  for (int j = kComputerFirst; j <= kComputerDrawn; ++j)
    for (int i = kComputerFirst; i <= kComputerDrawn; ++i)
      if (i != j && statram[at(i)] == kLoose && statram[at(j)] == kLoose && isPair(valram[at(i)], valram[at(j)])) {
        statram[at(i)] = kPaired;
        statram[at(j)] = kPaired;
      }
  kk = 1;
  for (int p = kComputerFirst; p <= kComputerLast; ++p)
    if (statram[at(p)] == kLoose) kk = 0;
}

void Game::discardChoice() {
  const i16 drawn = statram[at(kComputerDrawn)];
  // 1. A loose drawn card, or one that only pairs while nothing in the hand is loose.
  if (drawn == kLoose || (drawn == kPaired && kk == 1)) moveCard(kComputerDrawn, kTable);
  // 2. Otherwise it takes the place of the first loose hand card, or of the first
  //    paired one when it completes a meld and nothing is loose.
  if (drawn != kLoose) {
    for (int i = kComputerFirst; i <= kComputerLast; ++i) {
      const i16 s = statram[at(i)];
      if (s == kLoose || (s == kPaired && kk == 1 && drawn == kMelded)) {
        moveCard(i, kTable);
        moveCard(kComputerDrawn, i);
        statram[at(i)] = statram[at(kComputerDrawn)];
        grupram[at(i)] = grupram[at(kComputerDrawn)];
        statram[at(kComputerDrawn)] = kLoose;
        break;
      }
    }
  }
}

bool Game::computerWin() {
  sw3 = 0;
  for (int p = kComputerFirst; p <= kComputerLast; ++p)
    if (statram[at(p)] == kMelded) sw3 = i16(sw3 + 1);
  // Nine melded hand cards win; so do more, when a dealt hand of three melds makes a
  // fourth with the card at 21 and nothing is left to give up.
  if (sw3 < 9) return false;
  gameWon(Side::Computer);
  ramcomp = false;
  int column = kComputerFirst;
  for (i16 m = 0; m <= 2; ++m)
    for (int i = kComputerFirst; i <= kComputerLast; ++i)
      if (grupram[at(i)] == m && statram[at(i)] == kMelded) {
        avvram = true;
        raminShown[at(i)] = true;
        raminLeft[at(i)] = i16((column - 9) * 600);
        ++column;
      }
  return true;
}

void Game::drawFromStock() {
  moveCard(dt, kComputerDrawn);
  statram[at(kComputerDrawn)] = kLoose;
}

void Game::tableCardTrial() {
  moveCard(kTable, kComputerDrawn);
  statram[at(kComputerDrawn)] = kLoose;
}

void Game::playStockCard() {
  drawFromStock();
  meldSearch();
  discardChoice();
  dt = i16(dt + 1);
  if (computerWin()) return;
  if (dt >= kStockEnd) drawnGame(Side::Computer);
}

void Game::ramturncom_Click(Level level) {
  if (level == Level::Principiante) {
    tavoloram = true;
    mazzoram = true;
    ramturncom = false;
    clearPairs();
    historyPush();
    playStockCard();
    return;
  }

  ll = 0;
  bool tookTable = false;  // j2
  tavoloram = true;
  mazzoram = true;
  ramturncom = false;
  ramcomp = true;
  raminShown[at(kComputerDrawn)] = true;
  clearPairs();
  // The table card is tried first, and taken only when it completes a meld.
  tableCardTrial();
  meldSearch();
  if (statram[at(kComputerDrawn)] == kMelded) {
    tookTable = true;
    discardChoice();  // with a melded card 21 this is the exchange with the hand
  }
  if (computerWin()) return;
  if (tookTable) return;
  ramcomp = false;
  if (ll == 0) {
    ll = 1;
    historyPush();
  }
  clearPairs();
  playStockCard();
}

}  // namespace ramino
