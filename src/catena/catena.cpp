/*
 * Builds Catena's two screens on the room's window and ties their buttons to a catena::Model,
 * which holds every rule and count. Each board click calls one model method, then showBoard copies
 * the model's hand, marks and move flags back into the panels, tile pictures and buttons. The
 * options-screen handlers switch between the two frames and copy score, level and full chains into
 * their labels. formLoad must run before the first deal, because deal reads each tile's values
 * from the tables it fills. SALVA and CARICA go through the record file kSaveFile in the current
 * directory: the score first, then the level.
 */
#include "catena/catena.h"

#include <cstdio>
#include <optional>

#include "common/random.h"
#include "common/recordfile.h"

using namespace vb;
using catena::kChain;

const QString Catena::kSaveFile = QStringLiteral("CATENA.dat");

const Picture Catena::SC1 = QStringLiteral(":/catena/sc1.png");
const Picture Catena::SC2 = QStringLiteral(":/catena/sc2.png");
const Picture Catena::kPlaceholder = QStringLiteral(":/catena/placeholder.png");

namespace {

constexpr Colour kOrange = 0x000080FF;
constexpr Colour kPictureButton = kWhite;

const QString kSostituzione = QStringLiteral("SOSTITUZIONE");

// The rules, four lines each ended by a carriage return and a line feed.
const QString kRules = QStringLiteral(
    "In questo gioco, tramite sostituzioni e scambi di \r\n"
    "pedine simildomino, si deve formare una catena \r\n"
    "con queste pedine correlate tra loro come nel \r\n"
    "domino. Ogni legame vale 1 punto.\r\n");

// A caption strip with a single border and its value label lying over its right end.
void styleCounter(Label& caption, Label& value, Colour back, Colour text) {
  style(caption, back, text, font::sansBold10);
  caption.setBorderStyle(1);
  style(value, back, text, font::sansBold10, Align::Right);
}

}  // namespace

// Members are built in their header order, which puts each frame before the controls created
// inside it. Rectangles are in twips.
Catena::Catena(const Room& room)
    : Frame4(&room.window, {0, 0, 12000, 9000}, 0x0080FFFF),
      LCATENA(&Frame4, {0, 0, 12120, 375}, QStringLiteral("MISTO DOMINO/POKER")),
      framescelta(&Frame4, {960, 1800, 4455, 1935}, 0x00C00000, QString(), 1),
      Optca1(&framescelta, {240, 480, 3975, 375}, QStringLiteral("1 SCAMBIO - 2 SOSTITUZIONI"), true),
      Optca2(&framescelta, {240, 960, 3975, 375}, QStringLiteral("2 SCAMBI - 1 SOSTITUZIONE")),
      Framevis(&Frame4, {960, 3600, 4455, 1575}, kInfoBackground, QString(), 1),
      Label16ca(&Framevis, {480, 360, 3255, 255}, QStringLiteral(" PUNTEGGIO")),
      Label3ca(&Framevis, {2620, 380, 1095, 225}),
      Label11ca(&Framevis, {480, 600, 3255, 255}, QStringLiteral(" LIVELLO")),
      Label10ca(&Framevis, {2620, 620, 1095, 225}),
      Label13ca(&Framevis, {480, 840, 3255, 255}, QStringLiteral(" EN PLEIN")),
      Label14ca(&Framevis, {2620, 860, 1095, 225}),
      INICAT(&Frame4, {6600, 1560, 3975, 855}, QString(), kPictureButton),
      CoNTCAT(&Frame4, {6600, 2400, 3975, 855}, QString(), kPictureButton),
      CARCAT(&Frame4, {6600, 3240, 3975, 855}, QString(), kPictureButton),
      SALVACAT(&Frame4, {6600, 4080, 3975, 855}, QString(), kPictureButton),
      menucat(&Frame4, {6600, 4920, 3975, 495}, QStringLiteral("MENU'"), kGreen),
      Text1(&Frame4, {1080, 6480, 4215, 1095}, kRules),
      Frame4BIS(&room.window, {0, 0, 12015, 8655}, 0x00E0E0E0),
      SCAMBIA(&Frame4BIS, {3000, 960, 6135, 495}, QString(), kYellow),
      SCALABELCAT(&Frame4BIS, {9240, 960, 855, 495}),
      SOSTITCAT(&Frame4BIS, {480, 5400, 2535, 615}, kSostituzione, kInfoBackground),
      nmcat(&Frame4BIS, {480, 6600, 2295, 495}, QStringLiteral("NUOVA MANO"), 0x00C0FFFF),
      FINECA(&Frame4BIS, {480, 7080, 2295, 495}, QString(), kRed),
      Framevis2(&Frame4BIS, {7320, 5760, 4335, 1815}, kInfoBackground, QString(), 1),
      Lll1(&Framevis2, {2880, 120, 1095, 255}),
      Lok(&Framevis2, {480, 360, 3255, 255}, QStringLiteral("OK")),
      Lpunca(&Framevis2, {480, 600, 3255, 255}, QStringLiteral(" PUNTEGGIO")),
      Lpuca(&Framevis2, {2620, 620, 1095, 225}),
      Lmanca(&Framevis2, {480, 840, 3255, 255}, QStringLiteral(" MANI DA GIOCARE")),
      Lmacatpu(&Framevis2, {2620, 860, 1095, 225}),
      Llivca(&Framevis2, {480, 1080, 3255, 255}, QStringLiteral(" LIVELLO")),
      Llivpuca(&Framevis2, {2620, 1100, 1095, 225}),
      room_(room) {
  // The options screen.
  Frame4.hide();
  style(LCATENA, kOrange, kYellow, font::heavy12, Align::Center);
  for (OptionButton* op : {&Optca1, &Optca2}) {
    style(*op, kRed, kWhite, font::sansBold8);
  }
  styleCounter(Label16ca, Label3ca, kOrange, kWhite);
  styleCounter(Label11ca, Label10ca, kRed, kWhite);
  styleCounter(Label13ca, Label14ca, kYellow, kBlack);
  // The EN PLEIN pair stays hidden until NUOVA PARTITA or CONTINUA shows it; FINE hides it again.
  Label13ca.hide();
  Label14ca.hide();
  INICAT.setPicture(QStringLiteral(":/catena/nuovapartita.png"));
  CoNTCAT.setPicture(QStringLiteral(":/catena/continua.png"));
  CARCAT.setPicture(QStringLiteral(":/catena/carica.png"));
  SALVACAT.setPicture(QStringLiteral(":/catena/salva.png"));
  // CONTINUA and SALVA stay disabled until a level ends with a passing score or CARICA loads a
  // game.
  CoNTCAT.setEnabled(false);
  SALVACAT.setEnabled(false);
  menucat.setFont(font::arialBold10);
  Text1.setFont(font::sansBold8);

  INICAT.onClick = [this] { INICAT_Click(); };
  CoNTCAT.onClick = [this] { CoNTCAT_Click(); };
  CARCAT.onClick = [this] { CARCAT_Click(); };
  SALVACAT.onClick = [this] { SALVACAT_Click(); };
  menucat.onClick = [this] { menucat_Click(); };

  // The board: five columns 2280 twips apart, the panel beneath its tile and button.
  Frame4BIS.hide();
  // Position 3, for example, has dx 4560: its SCAMBIO button starts at 5280 twips and its panel at
  // 5040. Each lambda captures its own p, so every button reports its own position.
  for (int p = 1; p <= kChain; ++p) {
    const int dx = 2280 * (p - 1);
    CommandButton& scambio = Comscam.add(p, &Frame4BIS, Rect{720 + dx, 1800, 1620, 375}, QStringLiteral("SCAMBIO"), 0x0080C0FF);
    scambio.setFont(font::sansBold8);
    scambio.onClick = [this, p] { Comscam_Click(p); };
    Shape& panel = Sh.add(p, &Frame4BIS, Rect{480 + dx, 2280, 2175, 2775}, kBlack, 5);
    panel.setOpaque(true);
    panel.setBackColor(catena::kNotForReplacement);
    // Every position shows the placeholder until the first deal replaces it with a tile.
    pictca.add(p, &Frame4BIS, Rect{840 + dx, 2760, 1380, 780}, kWindowBackground, 0).setPicture(kPlaceholder);
    CommandButton& sost = Comsost.add(p, &Frame4BIS, Rect{720 + dx, 4200, p == 1 ? 1665 : 1620, 495}, kSostituzione, kOrange);
    sost.setFont(font::sansBold8);
    sost.onClick = [this, p] { Comsost_Click(p); };
  }
  SCAMBIA.setPicture(SC1);
  style(SCALABELCAT, kYellow, kBlue, font::sansBold18, Align::Center);
  SCALABELCAT.setBorderStyle(1);
  SOSTITCAT.setFont(font::heavy10);
  nmcat.setFont(font::heavy8);
  FINECA.setPicture(QStringLiteral(":/catena/fine.png"));
  style(Lll1, kButtonFace, kButtonText, font::sansBold10, Align::Center);
  Lll1.setBorderStyle(1);
  Lll1.hide();
  style(Lok, kOrange, kWhite, font::sansBold10, Align::Center);
  Lok.setBorderStyle(1);
  styleCounter(Lpunca, Lpuca, kYellow, kBlue);
  styleCounter(Lmanca, Lmacatpu, kRed, kWhite);
  styleCounter(Llivca, Llivpuca, kBlue, kWhite);

  SCAMBIA.onClick = [this] { SCAMBIA_Click(); };
  SOSTITCAT.onClick = [this] { SOSTITCAT_Click(); };
  nmcat.onClick = [this] { nmcat_Click(); };
  FINECA.onClick = [this] { FINECA_Click(); };

  // Codes are zero-padded to two digits, so code 7 loads ":/catena/tile07.png".
  for (int code = 0; code < catena::kTiles; ++code)
    Picture2[std::size_t(code)] = QStringLiteral(":/catena/tile%1.png").arg(code, 2, 10, QLatin1Char('0'));
}

void Catena::formLoad() {
  // The level label is written before the level is set: it reads "0" while the level is 1.
  Label3ca.setCaption(QStringLiteral("0"));
  Label10ca.setCaption(QString::number(game.LV));
  game.ctK = 0;
  game.LV = 1;
  // deal derives every position's values from these tables, so they must be filled before the
  // first hand.
  game.fillTileTables();
}

void Catena::startCursors() {
  // The chain-position buttons are not listed; avviocatena gives them the hand cursor at each
  // deal.
  for (CommandButton* b : {&menucat, &SALVACAT, &CARCAT, &CoNTCAT, &INICAT, &FINECA, &nmcat, &SOSTITCAT, &SCAMBIA})
    b->giveCursor(room_.hand);
  Optca1.giveCursor(room_.arrow);
  Optca2.giveCursor(room_.arrow);
}

// Only Optca2 is read, so any state other than Optca2 being chosen counts as OneSwap. Optca1
// starts chosen.
catena::Option Catena::option() const { return Optca2.value() ? catena::Option::TwoSwaps : catena::Option::OneSwap; }

// Only chain positions 1 to 5 are drawn; the reserve tiles 6 and 7 never appear on the board.
void Catena::showBoard() {
  for (int p = 1; p <= kChain; ++p) {
    const auto at = std::size_t(p);
    Sh[p].setBackColor(game.back[at]);
    Sh[p].setBorderColor(game.border[at]);
    pictca[p].setPicture(Picture2[std::size_t(game.tileAt[at])]);
    Comsost[p].setEnabled(game.replacing);
    Comscam[p].setEnabled(game.swapping);
  }
  Lll1.setCaption(QString::number(game.links));
  Lok.setVisible(game.links == catena::kFullChain);
  SOSTITCAT.setEnabled(game.replacing);
  // The button turns yellow as soon as any position is marked for replacement.
  SOSTITCAT.setBackColor(game.W1 > 0 ? kYellow : kInfoBackground);
  // sw is 3 exactly when two positions are marked, so the picture changes as soon as the swap is
  // armed.
  SCAMBIA.setPicture(game.sw == 3 ? SC2 : SC1);
  SCAMBIA.setVisible(game.swapping);
  SCALABELCAT.setCaption(QString::number(game.sw2));
}

void Catena::showSwapCounter() { SCALABELCAT.setVisible(Optca2.value()); }

void Catena::avviocatena() {
  // The shuffle supplies the seven codes that deal needs, one for each position from 1 to 7. The
  // caption is reset because Comsost_Click may have added a count to it.
  game.deal(shuffle(room_.random, catena::kTiles, catena::kPositions));
  SOSTITCAT.setCaption(kSostituzione);
  for (int p = 1; p <= kChain; ++p) {
    Comsost[p].giveCursor(room_.hand);
    Comscam[p].giveCursor(room_.hand);
  }
  showBoard();
}

void Catena::Comsost_Click(int Index) {
  // Under OneSwap, two marks make the caption "SOSTITUZIONE2", and removing every mark restores
  // the plain caption. Under TwoSwaps, the caption never changes here.
  const catena::Mark mark = game.markForReplacement(Index, option());
  // Under the first option the button tells how many positions are marked.
  if (mark != catena::Mark::Unchanged && Optca1.value())
    SOSTITCAT.setCaption(game.W1 > 0 ? kSostituzione + QString::number(game.W1) : kSostituzione);
  showBoard();
}

void Catena::SOSTITCAT_Click() {
  // replace returns false when nothing is marked or the replacement was already made; the board is
  // then left as it is.
  if (game.replace()) showBoard();
}

void Catena::Comscam_Click(int Index) {
  // Whatever mark results, the board is redrawn, which also refreshes the panel borders.
  game.markForSwap(Index);
  showBoard();
}

void Catena::SCAMBIA_Click() {
  if (game.swap(option())) showBoard();
}

void Catena::nmcat_Click() {
  // The hand is closed before any label is written, so the score shown already includes this
  // hand's links.
  const bool levelEnded = game.closeHand();
  Lpuca.setCaption(QString::number(game.SOMMA));
  if (levelEnded) {
    nmcat.setEnabled(false);
    Frame4BIS.hide();
    Frame4.show();
    Label3ca.setCaption(QString::number(game.SOMMA));
    Label14ca.setCaption(QString::number(game.ww2));
    // CONTINUA and SALVA need at least kPassMark points: a level ending on 29 enables neither, and
    // one ending on 30 enables both.
    CoNTCAT.setEnabled(catena::passes(game.SOMMA));
    SALVACAT.setEnabled(catena::passes(game.SOMMA));
    Label10ca.setCaption(QString::number(game.LV));
  }
  // A full chain does not use up a hand: after three counted hands and any number of full chains,
  // this reads 7. At the end of a level, ctK is back to 0, so it reads 10.
  Lmacatpu.setCaption(QString::number(catena::kHandsPerLevel - game.ctK));
  // At the end of a level this hand waits behind the options screen for the next level.
  avviocatena();
}

void Catena::INICAT_Click() {
  avviocatena();
  game.newGame();
  // The swap counter's visibility follows the option chosen when the game starts.
  showSwapCounter();
  Label13ca.show();
  Label14ca.show();
  Lpuca.setCaption(QStringLiteral("0"));
  CoNTCAT.setEnabled(false);
  Frame4BIS.show();
  Frame4.hide();
  nmcat.setEnabled(true);
  Llivpuca.setCaption(QString::number(game.LV));
  Lmacatpu.setCaption(QString::number(catena::kHandsPerLevel));
}

void Catena::CoNTCAT_Click() {
  // A game loaded before any hand of this run was dealt gets its first hand now.
  if (!game.dealt) avviocatena();
  showSwapCounter();
  CoNTCAT.setEnabled(false);
  Label13ca.show();
  Label14ca.show();
  // continueLevel raises the level and charges kLevelCost: a score of 42 at level 1 becomes 12 at
  // level 2.
  game.continueLevel();
  Frame4BIS.show();
  Frame4.hide();
  nmcat.setEnabled(true);
  Lpuca.setCaption(QString::number(game.SOMMA));
  Lmacatpu.setCaption(QString::number(catena::kHandsPerLevel));
  Llivpuca.setCaption(QString::number(game.LV));
}

void Catena::FINECA_Click() {
  Frame4BIS.hide();
  Frame4.show();
  CoNTCAT.setEnabled(false);
  Label13ca.hide();
  Label14ca.hide();
  Label3ca.setCaption(QStringLiteral("0"));
  // endGame sets the level to 0, so the level label below shows 0. A fresh hand is dealt behind
  // the options screen.
  game.endGame();
  avviocatena();
  Label10ca.setCaption(QString::number(game.LV));
}

void Catena::SALVACAT_Click() {
  RecordFile file(kSaveFile);
  // Score and level go to the file together, in one write, or not at all: a kill or a
  // full disk never leaves the new score beside the old level. Records are written
  // whole; bytes already in the file stay as they are.
  const std::int16_t scoreAndLevel[] = {game.SOMMA, game.LV};
  const bool saved = file.writeIntsInWholeRecords(1, scoreAndLevel);
  // A failed save is only reported on stderr; the game and its buttons stay as they are.
  if (!saved) std::fprintf(stderr, "catena: could not save the score and level in %s\n", qPrintable(kSaveFile));
}

void Catena::CARCAT_Click() {
  std::optional<std::int16_t> score, level;
  {
    RecordFile file(kSaveFile);
    score = file.readInt(1);
    level = file.readInt(2);
  }
  // A file that cannot be opened or read holds no saved game.
  if (!score || !level) score = level = std::int16_t(0);
  // A score of 0 disables CARICA, and a negative score changes nothing. A score of 45 with level 3
  // is shown and enables CONTINUA. The level is taken as read, without any check.
  switch (game.load(*score, *level)) {
    case catena::Load::NoGame:
      CARCAT.setEnabled(false);
      break;
    case catena::Load::Loaded:
      Label3ca.setCaption(QString::number(game.SOMMA));
      Label10ca.setCaption(QString::number(game.LV));
      CoNTCAT.setEnabled(true);
      break;
    case catena::Load::Unchanged:
      break;
  }
}

void Catena::menucat_Click() {
  // The options frame goes to the room together with a step that disables CONTINUA and SALVA.
  room_.backToMenu(Frame4, [this] {
    CoNTCAT.setEnabled(false);
    SALVACAT.setEnabled(false);
  });
}
