/*
 * Runs the poker screens: the constructor builds and wires the options screen and the table,
 * formLoad fills rank and suit by card number, and avvioPOKER deals from a fresh shuffle. A hand
 * goes deal, Segna marks, CAMBIA CARTE, then NUOVA MANO. Deck positions tie the steps together:
 * mazpok holds each position's card number, and valpok and sempok hold its rank and suit, which
 * move with a face when a card is exchanged. keep stores each side's tie-break values in sparpok,
 * scalpok and txtpok for the scoring at the end of Command33_Click.
 */
#include "poker/poker.h"

#include "common/cards.h"
#include "common/random.h"

using namespace vb;
using namespace poker;

namespace {

// The tie-break values and rank texts a hand's evaluation leaves for one side
// (0 the player, 1 the computer), only those its class defines.
void keep(const Evaluation& e, int side, std::array<std::int16_t, 6>& sparpok, std::array<std::int16_t, 2>& scalpok,
          std::array<QString, 3>& txtpok) {
  const auto s = std::size_t(side);
  // One group (1, 3 or 6 equal-rank pairs): its ace-high rank goes to the side's main slot and its
  // text to txtpok(0).
  if (e.pairs == 1 || e.pairs == 3 || e.pairs == 6) {
    sparpok[s] = e.main;
    txtpok[0] = e.text;
  }
  // Two groups (two pair, full house): main and second sit two slots apart, player 0 and 2,
  // computer 1 and 3; txtpok(1) and (2) get the groups in the order evaluate found them.
  if (e.pairs == 2 || e.pairs == 4) {
    txtpok[1] = rankText(e.group1);
    txtpok[2] = rankText(e.group2);
    txtpok[0] = e.text;
    sparpok[s] = e.main;
    sparpok[s + 2] = e.second;
  }
  // Only two pair has a kicker, stored in slot 4 or 5.
  if (e.pairs == 2) sparpok[s + 4] = e.kicker;
  if (e.handClass == kStraight || e.handClass == kStraightFlush) scalpok[s] = e.top;
}

}  // namespace

// Both screens hang from the room's window and start hidden; GIOCO and EXIT switch between them.
Poker::Poker(const Room& room)
    : Frame2(&room.window, {0, 0, 12000, 8775}, 0x00FFFF00),
      LPOKER(&Frame2, {0, 0, 12015, 375}, QStringLiteral("POKER")),
      Framepun(&Frame2, {720, 1560, 3375, 2895}, kYellow, QStringLiteral("TIPI DI PUNTEGGIO")),
      Op1(&Framepun, {360, 480, 2295, 855}, QStringLiteral("Per mano")),
      Op2(&Framepun, {360, 1440, 2295, 855}, QStringLiteral("Per configurazione"), true),
      Framescpok(&Frame2, {4320, 1560, 3375, 2895}, 0x000080FF, QStringLiteral("DIFFICOLTA'")),
      Option3(&Framescpok, {360, 480, 2295, 855}, QStringLiteral("Normale")),
      Option4(&Framescpok, {360, 1440, 2295, 855}, QStringLiteral("Alta"), true),
      Framecomb(&Frame2, {7920, 1560, 3375, 2895}, kBlue, QStringLiteral("COMBINAZIONI")),
      Pictcompok(&Framecomb, {30, 360, 2250, 2055}, kBlue, 0),
      menupok(&Frame2, {4320, 5160, 3375, 495}, QStringLiteral("MENU'"), 0x0080FFFF),
      Command44(&Frame2, {4320, 5640, 3375, 495}, QStringLiteral("GIOCO"), 0x00C0C0FF),
      Frame2BIS(&room.window, {0, 0, 12120, 8655}, 0x00FFFFFF),
      comres(&Frame2BIS, {1560, 2160, 9015, 495}),
      Picture5(&Frame2BIS, {4920, 3000, 2475, 1215}, kButtonFace, 0),
      result(&Picture5, {0, 0, 1510, 310}),
      comp1(&Picture5, {1680, 410, 615, 255}),
      hum1(&Picture5, {1680, 840, 615, 255}),
      humres(&Frame2BIS, {1560, 4680, 9015, 495}),
      Command11(&Frame2BIS, {240, 5640, 1095, 615}, QStringLiteral("NUOVA MANO"), 0x008080FF),
      Command33(&Frame2BIS, {240, 6240, 1095, 615}, QStringLiteral("CAMBIA CARTE"), 0x0080C0FF),
      Command55(&Frame2BIS, {10800, 5880, 975, 495}, QStringLiteral("EXIT"), 0x00FFFF80),
      Command15(&Frame2BIS, {10800, 6360, 975, 495}, QStringLiteral("INIZIO"), kGreen),
      ufo(QStringLiteral(":/poker/ufo.png")),
      room_(room) {
  // Options screen.
  Frame2.hide();
  style(LPOKER, kRed, kWhite, font::heavy12, Align::Center);

  Framepun.setForeColor(kRed);
  Framepun.setFont(font::heavy10);
  for (OptionButton* op : {&Op1, &Op2}) {
    op->setBackColor(kRed);
    op->setForeColor(kHighlightText);
    op->setFont(font::sansBold8);
  }
  Framescpok.setForeColor(0x00C0FFFF);
  Framescpok.setFont(font::heavy10);
  for (OptionButton* op : {&Option3, &Option4}) {
    op->setBackColor(0x00C0FFFF);
    op->setForeColor(kWindowText);
    op->setFont(font::sansBold8);
  }
  Framecomb.setForeColor(kWhite);
  Framecomb.setFont(font::heavy10);
  Pictcompok.setPicture(QStringLiteral(":/poker/combinazioni.png"));

  menupok.setFont(font::heavy10);
  Command44.setFont(font::heavy10);
  menupok.onClick = [this] { menupok_Click(); };
  Command44.onClick = [this] { Command44_Click(); };

  // Table: the computer's cards above, the player's below, each in its frame.
  Frame2BIS.hide();
  // The computer's row runs along the top: frame k (5..9) holds card box k + 5, numbered like deck
  // positions 10..14; frame 5 sits at left 1560, each next one 1800 further.
  for (int k = 5; k <= 9; ++k) {
    Frame& f = Frame11.add(k, &Frame2BIS, Rect{1560 + 1800 * (k - 5), 0, 1815, 2175}, k3DLight, QString(), 1);
    Pictt.add(k + 5, &f, Rect{360, 360, 1080, 1415});
  }
  // The player's row: frame, box and Segna button share index k, and the lambda copies k so each
  // button reports its own card.
  for (int k = 0; k <= 4; ++k) {
    Frame& f = Frame11.add(k, &Frame2BIS, Rect{1560 + 1800 * k, 5160, 1815, 2775}, k3DLight, QString(), 1);
    Pictt.add(k, &f, Rect{360, 360, 1080, 1415});
    CommandButton& segna = Command22.add(k, &f, Rect{240, 2160, 1335, 375}, QStringLiteral("Segna"), kYellow);
    segna.setFont(font::sansBold8);
    segna.onClick = [this, k] { Command22_Click(k); };
  }
  Command22[4].hide();

  for (Label* name : {&comres, &humres}) style(*name, kRed, kYellow, font::sansBold18, Align::Center);
  Picture5.setPicture(QStringLiteral(":/poker/score.png"));
  result.hide();
  style(result, kYellow, kRed, font::arialBold8, Align::Center);
  for (Label* score : {&comp1, &hum1}) style(*score, kWhite, kButtonText, font::sansBold8, Align::Center);

  for (CommandButton* b : {&Command11, &Command33, &Command55}) b->setFont(font::sansBold8);
  Command15.setFont(font::sansBold10);
  Command11.onClick = [this] { Command11_Click(); };
  Command33.onClick = [this] { Command33_Click(); };
  Command55.onClick = [this] { Command55_Click(); };
  Command15.onClick = [this] { Command15_Click(); };

  for (int n = 0; n < kDeckSize; ++n) Picture11[std::size_t(n)] = QStringLiteral(":/poker/card%1.png").arg(n);
}

// The card tables must be filled before the first deal reads them; NUOVA MANO stays off until
// CAMBIA CARTE has played a hand.
void Poker::formLoad() {
  Command11.setEnabled(false);
  hum1.setCaption(QStringLiteral("0"));
  comp1.setCaption(QStringLiteral("0"));
  buildCardTables();
}

void Poker::startCursors() {
  for (CommandButton* b : {&Command11, &Command33, &Command55, &Command15, &menupok, &Command44}) b->giveCursor(room_.hand);
  for (OptionButton* op : {&Op1, &Op2, &Option3, &Option4}) op->giveCursor(room_.arrow);
}

void Poker::buildCardTables() {
  // Every rank and suit goes through cardOf to a card number, so the tables give the rank and suit
  // of each number it yields.
  for (std::int16_t k = 0; k <= 12; ++k)
    for (int suit = 1; suit <= 4; ++suit) {
      const auto n = std::size_t(cardOf(k, suit));
      valcpok[n] = k;
      semcpok[n] = std::int16_t(suit);
    }
}

// Pictt only has boxes 0..4 and 10..14; every other position is a face held in heldFaces_, whose
// at() throws beyond 15.
const Picture& Poker::picttPicture(int p) const { return Pictt.contains(p) ? Pictt[p].picture() : heldFaces_.at(std::size_t(p)); }

void Poker::setPictt(int p, const Picture& picture) {
  if (Pictt.contains(p))
    Pictt[p].setPicture(picture);
  else
    heldFaces_.at(std::size_t(p)) = picture;
}

Hand Poker::handAt(int first) const {
  Hand hand;
  for (int k = 0; k < 5; ++k) hand[std::size_t(k)] = {valpok[std::size_t(first + k)], sempok[std::size_t(first + k)]};
  return hand;
}

// ---------------------------------------------------------------- buttons

void Poker::menupok_Click() { room_.backToMenu(Frame2); }

// GIOCO: from the options to the table with a fresh deal and the match result hidden.
void Poker::Command44_Click() {
  Frame2.hide();
  Frame2BIS.show();
  Command55.show();
  result.hide();
  Command33.setEnabled(true);
  avvioPOKER();
}

void Poker::Command11_Click() {
  Command11.setEnabled(false);
  Command33.setEnabled(true);
  avvioPOKER();
}

void Poker::Command15_Click() {
  hum1.setCaption(QStringLiteral("0"));
  comp1.setCaption(QStringLiteral("0"));
  buildCardTables();
  Command55.show();
  result.hide();
  Command33.setEnabled(true);
  avvioPOKER();
}

// EXIT: back to the options with both scores reset; the hidden table gets a fresh deal.
void Poker::Command55_Click() {
  Command11.setEnabled(false);
  Command55.hide();
  hum1.setCaption(QStringLiteral("0"));
  comp1.setCaption(QStringLiteral("0"));
  buildCardTables();
  Frame2.show();
  Frame2BIS.hide();
  avvioPOKER();
}

// Marks or unmarks card Index through its frame colour, which CAMBIA CARTE reads back; segnclic is
// the button's latch.
void Poker::Command22_Click(int Index) { toggleMark(Frame11[Index], segnclic[std::size_t(Index)], kPlainFrame, kMarkedFrame); }

// ---------------------------------------------------------------- the deal

void Poker::avvioPOKER() {
  com = 0;
  ply = 0;
  rt = 0;
  // The yellow of the last award goes, and the hand names are blanked to " ", the caption
  // captionOf gives for no class.
  hum1.setBackColor(kWhite);
  comp1.setBackColor(kWhite);
  humres.setCaption(QStringLiteral(" "));
  comres.setCaption(QStringLiteral(" "));

  // 51 distinct cards; position 51 stays empty. The shuffle seeds from the clock.
  const std::vector<int> deck = shuffle(room_.random, kDeckSize, 51);
  for (std::size_t p = 0; p < deck.size(); ++p) mazpok[p] = std::int16_t(deck[p]);

  // Positions 0..15 get their faces, with 5..9 and 15 going into heldFaces_; the loop below then
  // covers boxes 10..14 with the back, so the computer's hand stays hidden until the exchange.
  for (int p = 0; p <= 15; ++p) setPictt(p, Picture11[std::size_t(mazpok[std::size_t(p)])]);
  for (int k = 0; k <= 4; ++k) {
    Command22[k].show();
    setPictt(k + 10, ufo);
    Command22[k].giveCursor(room_.hand);
  }
  for (int k = 0; k <= 9; ++k) Frame11[k].setBackColor(kPlainFrame);
  for (std::size_t p = 0; p < 52; ++p) {
    valpok[p] = valcpok[std::size_t(mazpok[p])];
    sempok[p] = semcpok[std::size_t(mazpok[p])];
  }
}

// ---------------------------------------------------------------- CAMBIA CARTE

void Poker::Command33_Click() {
  // 1. The computer's cards face up.
  for (int p = 10; p <= 15; ++p) setPictt(p, Picture11[std::size_t(mazpok[std::size_t(p)])]);

  // 2. The marked cards, left to right, take the replacements at positions 5, 6, ...
  std::array<bool, 5> marked{};
  // A card counts as marked when its frame has the marked colour Command22_Click gives it.
  for (int k = 0; k <= 4; ++k) marked[std::size_t(k)] = Frame11[k].backColor() == kMarkedFrame;
  const std::array<int, 5> from = replacementPositions(marked);
  for (int k = 0; k <= 4; ++k) {
    const int p = from[std::size_t(k)];
    // A negative position leaves the card as dealt.
    if (p < 0) continue;
    setPictt(k, picttPicture(p));
    // Rank and suit move with the face, so handAt(0) sees the new hand.
    valpok[std::size_t(k)] = valpok[std::size_t(p)];
    sempok[std::size_t(k)] = sempok[std::size_t(p)];
  }

  // 3. The player's hand: its name and the frames of the cards that make it.
  const Hand mine = handAt(0);
  const Evaluation e = evaluate(mine);
  // The player's values go in first: step 5 reads txtpok(0) back, before the computer's keep at
  // step 6 overwrites it.
  keep(e, 0, sparpok, scalpok, txtpok);
  for (int k = 0; k <= 4; ++k) {
    // The Segna buttons go and the frames turn plain, dropping the marks before the highlights are
    // drawn.
    Command22[k].hide();
    Frame11[k].setBackColor(kPlainFrame);
  }
  if (e.handClass != kNothing) humres.setCaption(e.caption);
  const std::array<Colour, 5> myColours = highlights(mine, e);
  auto showColours = [this](int firstFrame, const std::array<Colour, 5>& colours) {
    for (int k = 0; k < 5; ++k) Frame11[firstFrame + k].setBackColor(colours[std::size_t(k)]);
  };
  // A player's straight is highlighted only after the computer's draw, at step 6.
  if (e.handClass != kStraight && e.handClass != kStraightFlush) showColours(0, myColours);

  // 4. The hand is played: only NUOVA MANO deals the next one.
  Command33.setEnabled(false);
  Command11.setEnabled(true);

  // 5. The player's class and points, read back from the hand's name.
  for (std::int16_t c = kNothing; c <= kStraightFlush; ++c)
    if (humres.caption() == captionOf(c, txtpok[0])) dot = c;
  if (dot != kNothing) ply = pointsOf(dot);

  // 6. The computer's draw, its hand's highlights, then the top of the player's straight.
  std::array<Card, 6> cards;
  for (int p = 10; p <= 15; ++p) cards[std::size_t(p - 10)] = {valpok[std::size_t(p)], sempok[std::size_t(p)]};
  const Draw draw = computerDraw(cards);
  rt = draw.handClass;
  aa1 = draw.option;
  // Options 10..14 put the spare's face, rank and suit on that position; kKeep and kNoChoice leave
  // the hand as dealt.
  if (aa1 >= 10 && aa1 <= 14) {
    setPictt(aa1, picttPicture(15));
    valpok[std::size_t(aa1)] = valpok[15];
    sempok[std::size_t(aa1)] = sempok[15];
  }
  const Hand theirs = handAt(10);
  const Evaluation ce = evaluate(theirs);
  // The computer's values fill the odd slots, and txtpok(0) now names the computer's groups for
  // step 7.
  keep(ce, 1, sparpok, scalpok, txtpok);
  showColours(5, highlights(theirs, ce));
  if (dot == kStraight || dot == kStraightFlush) showColours(0, myColours);

  // 7. The computer's hand and points.
  if (rt != kNothing) comres.setCaption(captionOf(rt, txtpok[0]));
  // A computer with nothing gets pointsOf's 0.
  com = pointsOf(rt);

  // 8. The score.
  const Scoring scoring = Op1.value() ? Scoring::PerMano : Scoring::PerConfigurazione;
  const Difficulty difficulty = Option3.value() ? Difficulty::Normale : Difficulty::Alta;
  // Side takes class, points, main, second, kicker and top in that order; the even sparpok slots
  // are the player's, the odd ones the computer's.
  const Side player{dot, ply, sparpok[0], sparpok[2], sparpok[4], scalpok[0]};
  const Side computer{rt, com, sparpok[1], sparpok[3], sparpok[5], scalpok[1]};
  const Award award = scoreHand(player, computer, scoring, difficulty);
  // A side that scores turns yellow until the next deal, and addToCaption takes its award.
  if (award.playerScores) {
    hum1.setBackColor(kYellow);
    addToCaption(hum1, award.player);
  }
  if (award.computerScores) {
    comp1.setBackColor(kYellow);
    addToCaption(comp1, award.computer);
  }

  // 9. The end of the match.
  auto end = [this](const QString& text) {
    result.setCaption(text);
    result.show();
    Command11.setEnabled(false);
    Command33.setEnabled(false);
  };
  // A score of 16 ends a match per hand, 41 per combination; both tests run, so if both pass, HAI
  // PERSO is the text left showing.
  if (matchWon(hum1.caption().toInt(), scoring)) end(QStringLiteral("HAI VINTO"));
  if (matchWon(comp1.caption().toInt(), scoring)) end(QStringLiteral("HAI PERSO"));
}
