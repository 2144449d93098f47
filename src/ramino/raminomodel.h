#pragma once
// A game of Ramino without the window: the deck and its positions, the player's turn,
// the computer's turn at both levels, the discard history and the match, together
// with everything the table shows of them (frame colours, which buttons are on,
// which pictures are shown). The window copies this state to its controls after
// every handler; nothing here reads a control.
//
// Positions: 0..8 the player's hand (triples 0-2, 3-5, 6-8), 9 the player's drawn
// card, 10..20 the computer's hand, 21 the card the computer draws or tries, 22 the
// face-up table card, 23..50 the stock, 51 unused. A card moves by copying its rank
// and suit from one position to another; the face a position shows is always the
// card of its rank and suit.

#include <array>
#include <cstdint>
#include <vector>

#include "common/colour.h"
#include "common/random.h"

namespace ramino {

using i16 = std::int16_t;

constexpr int kHandSlots = 9;
constexpr int kPlayerDrawn = 9;
constexpr int kComputerFirst = 10;
constexpr int kComputerLast = 20;
constexpr int kComputerDrawn = 21;
constexpr int kTable = 22;
constexpr int kStockFirst = 23;
constexpr int kStockEnd = 51;  // the stock is used up when the next position is 51
constexpr int kPositions = 52;
constexpr int kHistoryPlaces = 37;
constexpr int kMatchWins = 9;
constexpr i16 kNoSlot = 9;  // scambram: no slot picked

// Hand frame colours: the state of a slot.
constexpr vb::Colour kNormalFrame = vb::k3DLight;
constexpr vb::Colour kSelectedFrame = vb::kButtonShadow;
constexpr vb::Colour kMeldFrame = vb::kYellow;
// Card button colours: SEGNA while no drawn card is held, the arrows while one is.
constexpr vb::Colour kSegnaColour = vb::kRed;
constexpr vb::Colour kArrowsColour = vb::kBlue;

// Left of the computer's card k (10..20) inside its frame at design.
constexpr i16 designLeft(int k) { return i16(240 + 600 * (k - kComputerFirst)); }

// Computer statuses.
constexpr i16 kLoose = 0;
constexpr i16 kPaired = 1;
constexpr i16 kMelded = 2;

enum class Level { Principiante, Esperto };
enum class Side { Player, Computer };

class Game {
 public:
  Game();

  // ------------------------------------------------------------ the deal and the match
  // Deals a new game: 51 cards of the shuffled 52 to positions 0..50.
  void avvioRAM(vb::Random& random);
  // The start-up's part: both match scores 0, no swap slot picked, then the deal.
  void formLoad(vb::Random& random);
  // GIOCO: the table's part (the dealt game stays as it is).
  void GIOCORAM_Click();
  // ALTRA PARTITA and ESCI: a new match; CONTINUA: the next game of the match.
  void ALTRORAM_Click(vb::Random& random);
  void ramesc_Click(vb::Random& random);
  void Continuaramino_Click(vb::Random& random);

  // ------------------------------------------------------------ the history
  // The table card becomes the newest history card.
  void historyPush();
  // The scroll bar moved (by the player or by a push): shows the place of its value.
  void VScrollram1_Change();
  // The scroll bar's value and maximum as the toolkit keeps them: a change of value,
  // also one forced by a new maximum, runs the viewer.
  void setScrollValue(int value);
  void setScrollMax(int maximum);

  // ------------------------------------------------------------ the player's turn
  void mazzoram_Click();
  void tavoloram_Click();
  void ramlas_Click();
  void ramCom_Click(int Index);
  void scambiaram_Click();

  // ------------------------------------------------------------ the computer's turn
  void ramturncom_Click(Level level);
  // The four steps both levels share.
  void clearPairs();
  void meldSearch();
  void discardChoice();
  // Counts the melded hand cards; at nine or more the computer has won and its melds
  // are laid out. True when it has won.
  bool computerWin();
  // The end of a turn at either level: the next stock card is drawn and searched, a card
  // is given up, and the computer wins or, with the stock used up, the game is drawn.
  void playStockCard();
  // The next stock card, or the table card, becomes card 21, loose.
  void drawFromStock();
  void tableCardTrial();

  // ------------------------------------------------------------ endings
  void gameWon(Side winner);
  void drawnGame(Side drawer);

  // ------------------------------------------------------------ reading the state
  // The card number at position p.
  int cardAt(int p) const;
  // The 49 cards in play: both hands, the table card, the history, the stock left,
  // and a drawn card not yet placed. They are distinct at every moment of a game.
  std::vector<int> cardsInPlay() const;
  bool selected(int slot) const { return frameColour[std::size_t(slot)] == kSelectedFrame; }
  bool melded(int slot) const { return frameColour[std::size_t(slot)] == kMeldFrame; }
  // The game has ended: a win or a drawn game.
  bool over() const { return rampar || ramvin || ramper; }

  // ------------------------------------------------------------ the deck and the cards
  std::array<i16, kPositions> mazram{};   // card number dealt to each position
  std::array<i16, kPositions> valcar{};   // rank of each card number
  std::array<i16, kPositions> semcar{};   // suit of each card number
  std::array<i16, kPositions> valram{};   // rank of the card at each position
  std::array<i16, kPositions> semram{};   // suit of the card at each position
  std::array<i16, kPositions> statram{};  // computer cards: 0 loose, 1 paired, 2 melded
  std::array<i16, kPositions> grupram{};  // computer cards: the meld number, where melded

  // ------------------------------------------------------------ the player's side
  std::array<i16, kHandSlots> premram{};  // one-click latch of each card button
  std::array<i16, 3> scambram{};          // (1), (2): the slots of a swap
  std::array<i16, 3> combval{};           // the three selected cards, in slot order
  std::array<i16, 3> combsem{};
  i16 lib = 0;  // 1 while a drawn card is held
  i16 c = 0;    // selected slots
  i16 cc = 0;   // fill index of combval / combsem
  i16 yy = 0;   // next slot of the triple that takes a meld
  i16 ws = 0;   // yellow hand frames at the last meld test

  // ------------------------------------------------------------ the computer's side
  i16 LVr = 0;  // number of the next meld found
  i16 kk = 0;   // 1 when no hand card is loose
  i16 sw3 = 0;  // melded hand cards
  i16 ll = 0;   // 1 once an expert turn has pushed the table card

  // ------------------------------------------------------------ the game and the match
  i16 dt = 0;       // next stock position
  i16 vmx2 = 0;     // cards in the history
  i16 ComRAM1 = 0;  // the computer's wins in the match
  i16 ply1 = 0;     // the player's wins in the match

  // ------------------------------------------------------------ what the table shows
  std::array<vb::Colour, kHandSlots> frameColour{};  // Ramfr(0..8)
  bool drawnShown = false;                           // Ramfr(9): a stock card drawn
  bool takenShown = false;                           // Frame19b: the table card taken
  bool mazzoram = true;                              // enabled flags of the buttons
  bool tavoloram = true;
  bool ramturncom = true;
  bool ramlas = false;
  bool scambiaram = false;
  bool ramComOn = true;  // the nine card buttons: enabled, picture, back colour
  bool ramComArrows = false;
  vb::Colour ramComColour = kSegnaColour;
  std::array<bool, kComputerDrawn + 1> raminShown{};  // ramin(10..21)
  std::array<i16, kComputerDrawn + 1> raminLeft{};    // Left of ramin(10..20)
  bool avvram = false;                                // the computer's melds after its win
  bool ramcomp = false;                               // "Carta pescata"
  bool Continuaramino = false;
  bool rampar = false;  // drawn game
  bool ramvin = false;  // the player won
  bool ramper = false;  // the computer won
  std::array<bool, kHistoryPlaces> visualShown{};
  std::array<i16, kHistoryPlaces> visualCard{};  // the card each history place shows
  i16 scrollMax = 32767;
  i16 scrollValue = 0;

 private:
  void moveCard(int from, int to);
  void exchangeCards(int p, int q);
  void clearSelection();
  // What MAZZO and TAVOLO both do with the card taken: the two buttons and the swap
  // go, selections clear, the card buttons show their arrows and Lascia comes.
  void holdTakenCard();
  void cardButtons(bool arrows, vb::Colour colour);
  void breakMeld(int Index);
  void layMeld();
  void countYellow();
  void markMeld(int i, int j, int i2);
  // What CONTINUA, ALTRA PARTITA and ESCI share: the hand frames normal, the
  // computer's cards hidden, CONTINUA hidden, then the deal.
  void nextGame(vb::Random& random);
};

}  // namespace ramino
