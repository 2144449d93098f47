/*
 * Builds the Ramino window's two screens, the level and rules screen under frame6 and the table
 * under Frame6bis, and wires every button and the scroll bar to a handler. Each handler runs the
 * matching step of `model` and then calls showTable, which copies the model's colours, flags,
 * cards and scores onto the controls. Handlers that deal a new game go through dealt(), which also
 * gives the nine card buttons the pointing-hand cursor again. syncingScroll_ stops the scroll
 * bar's change handler from running while showTable is setting that same scroll bar.
 */
#include "ramino/ramino.h"

using namespace vb;
using namespace ramino;

const Picture Ramino::rampul1 = QStringLiteral(":/ramino/segna.png");
const Picture Ramino::rampul2 = QStringLiteral(":/ramino/frecce.png");

namespace {

constexpr Colour kLightYellow = 0x00C0FFFF;

// Card places: 630 x 915 twips, the 40 x 59 face inside a one-pixel border.
Rect cardPlace(int left, int top) { return {left, top, 630, 915}; }

// Calls setVisible only when the state actually changes, so a repeated showTable leaves unchanged
// controls alone; setOn below does the same for the enabled state.
void setShown(Control& c, bool shown) {
  if (c.visible() != shown) c.setVisible(shown);
}

void setOn(Control& c, bool on) {
  if (c.enabled() != on) c.setEnabled(on);
}

}  // namespace

Picture Ramino::ramcar(int n) {
  // The 52 faces are built once, on the first call, from zero-padded resource names: k = 7 gives
  // ":/ramino/card07.png". n must be 0..51, since std::array::at throws for any other index.
  static const std::array<Picture, 52> faces = [] {
    std::array<Picture, 52> f;
    for (int k = 0; k < 52; ++k) f[std::size_t(k)] = QStringLiteral(":/ramino/card%1.png").arg(k, 2, 10, QLatin1Char('0'));
    return f;
  }();
  return faces.at(std::size_t(n));
}

// Members are built in their declaration order in the header, so each parent frame exists before
// the children that are given its address here.
Ramino::Ramino(const Room& room)
    : frame6(&room.window, {0, 0, 12015, 8655}, kRed),
      ramETIC(&frame6, {0, 0, 12120, 375}, QStringLiteral("RAMINO")),
      rancentrale(&frame6, {2640, 1320, 3375, 2655}, kYellow, QStringLiteral("DIFFICOLTA'")),
      Opram1(&rancentrale, {360, 480, 2295, 855}, QStringLiteral("principante")),
      Opram2(&rancentrale, {360, 1440, 2295, 855}, QStringLiteral("esperto"), true),
      GIOCORAM(&frame6, {6960, 2400, 2655, 615}, QStringLiteral("GIOCO"), 0x00C0E0FF),
      MENURAM(&frame6, {6960, 3000, 2655, 615}, QStringLiteral("MENU'"), 0x00FFC0C0),
      Picram(&frame6, {2640, 5160, 7020, 2130}, kButtonFace, 0),
      Frame6bis(&room.window, {0, 0, 11895, 8655}, kWindowBackground),
      Rancarte(&Frame6bis, {4680, 2160, 2655, 3255}, 0x00FFFFC0, QString(), 1),
      Frame19b(&Rancarte, {1320, 240, 1095, 1560}, kLightYellow, QString(), 1),
      cartatr(&Rancarte, cardPlace(1560, 600)),
      PicRAM3(&Rancarte, cardPlace(480, 600)),
      mazzoram(&Rancarte, {120, 1800, 1215, 375}, QStringLiteral("MAZZO"), kYellow),
      tavoloram(&Rancarte, {1320, 1800, 1215, 375}, QStringLiteral("TAVOLO"), 0x0080FF80),
      ramscar(&Frame6bis, {1680, 2160, 1815, 3255}, 0x00C0FFC0, QString(), 1),
      Lscarram(&ramscar, {0, 0, 1935, 255}, QStringLiteral("Scarti")),
      VScrollram1(&ramscar, {1200, 360, 375, 2295}, Qt::Vertical),
      visualram(&ramscar, cardPlace(360, 1080)),
      ramturncom(&Frame6bis, {4800, 4320, 2415, 375}, QStringLiteral("TURNO DEL COMPUTER"), 0x008080FF),
      ramlas(&Frame6bis, {4800, 4680, 2415, 375}, QString(), kBlue),
      scambiaram(&Frame6bis, {10920, 6840, 735, 495}, QString(), kYellow),
      avvram(&Frame6bis, {2640, 0, 6975, 1695}, k3DLight, QString(), 1),
      ramcomp(&Frame6bis, {5040, 0, 1815, 1695}, k3DLight, QString(), 1),
      lcpram(&ramcomp, {0, 120, 1815, 255}, QStringLiteral("Carta pescata")),
      ramesc(&Frame6bis, {8400, 2280, 2475, 495}, QStringLiteral("ESCI"), 0x00C0C0FF),
      ALTRORAM(&Frame6bis, {8400, 2760, 2475, 495}, QStringLiteral("ALTRA PARTITA"), 0x00E0E000),
      RAMRESULT(&Frame6bis, {8400, 3480, 2475, 1215}, kButtonFace, 0),
      PRAMC(&RAMRESULT, {1680, 400, 615, 255}),
      PRAMH(&RAMRESULT, {1680, 840, 615, 255}),
      rampar(&RAMRESULT, {0, 0, 1515, 1215}, kButtonFace, 0),
      ramvin(&RAMRESULT, {0, 0, 1515, 1215}, kButtonFace, 0),
      ramper(&RAMRESULT, {0, 0, 1515, 1215}, kButtonFace, 0),
      Continuaramino(&Frame6bis, {8400, 4920, 2475, 375}, QStringLiteral("CONTINUA"), 0x0080C0FF),
      room_(room) {
  // Options screen.
  frame6.hide();
  // Options screen styling: the title is centred yellow on red, and both level buttons are blue.
  style(ramETIC, kYellow, kRed, font::heavy12, Align::Center);
  rancentrale.setFont(font::sansBold10);
  for (OptionButton* op : {&Opram1, &Opram2}) style(*op, kBlue, kHighlightText, font::sansBold8);
  GIOCORAM.setFont(font::heavy10);
  MENURAM.setFont(font::heavy10);
  Picram.setPicture(QStringLiteral(":/ramino/regole.png"));
  GIOCORAM.onClick = [this] { GIOCORAM_Click(); };
  MENURAM.onClick = [this] { MENURAM_Click(); };

  // Table.
  Frame6bis.hide();
  Frame19b.hide();
  PicRAM3.setPicture(QStringLiteral(":/ramino/dorso.png"));
  ramscar.setFont(font::sansBold10);
  style(Lscarram, kBlue, kYellow, font::sansBold10, Align::Center);
  visualram.hide();
  ramlas.setPicture(QStringLiteral(":/ramino/lascia.png"));
  ramlas.setEnabled(false);
  scambiaram.setPicture(QStringLiteral(":/ramino/scambia.png"));
  scambiaram.setEnabled(false);
  avvram.hide();
  ramcomp.hide();
  ramcomp.setFont(font::sansBold8);
  style(lcpram, kRed, kYellow, font::sansBold8, Align::Center);
  ramesc.hide();
  RAMRESULT.setPicture(QStringLiteral(":/ramino/punti.png"));
  for (Label* score : {&PRAMC, &PRAMH}) {
    style(*score, kYellow, kWindowText, font::sansBold10, Align::Center);
    score->setBorderStyle(1);
  }
  rampar.setPicture(QStringLiteral(":/ramino/rampar.png"));
  ramvin.setPicture(QStringLiteral(":/ramino/ramvin.png"));
  ramper.setPicture(QStringLiteral(":/ramino/ramper.png"));
  for (PictureBox* end : {&rampar, &ramvin, &ramper}) end->hide();
  Continuaramino.hide();
  for (CommandButton* b : {&mazzoram, &tavoloram, &ramturncom, &ramlas, &scambiaram, &ramesc, &ALTRORAM, &Continuaramino})
    b->setFont(font::sansBold8);

  // The hand: nine slots in three triples, each card with its button under it.
  for (int p = 0; p < kHandSlots; ++p) {
    // Hand slot p sits at left 1080 + 1080 * p, so p = 0 is at 1080 and p = 8 is at 9720. The card
    // picture and its button are children of the slot's frame.
    Frame& slot = Ramfr.add(p, &Frame6bis, Rect{1080 + 1080 * p, 5880, 1095, 2295}, kNormalFrame, QString(), 1);
    ramin.add(p, &slot, cardPlace(240, 480));
    CommandButton& button = ramCom.add(p, &slot, Rect{120, 1680, 855, 375}, QString(), kSegnaColour);
    button.setPicture(rampul1);
    button.setFont(font::sansBold8);
    // p is captured by value, so each button reports its own slot index.
    button.onClick = [this, p] { ramCom_Click(p); };
  }
  // The stock card the player draws lies over the stock.
  Frame& drawn = Ramfr.add(kPlayerDrawn, &Rancarte, Rect{240, 240, 1095, 1560}, kLightYellow, QString(), 1);
  drawn.hide();
  ramin.add(kPlayerDrawn, &drawn, cardPlace(240, 360));
  // Computer cards 10..20 start at designLeft(k): k = 10 is at 240 and k = 20 is at 6240. They
  // stay hidden until the model shows them after a computer win.
  for (int k = kComputerFirst; k <= kComputerLast; ++k) ramin.add(k, &avvram, cardPlace(designLeft(k), 480)).hide();
  ramin.add(kComputerDrawn, &ramcomp, cardPlace(600, 480));

  mazzoram.onClick = [this] { mazzoram_Click(); };
  tavoloram.onClick = [this] { tavoloram_Click(); };
  ramlas.onClick = [this] { ramlas_Click(); };
  scambiaram.onClick = [this] { scambiaram_Click(); };
  ramturncom.onClick = [this] { ramturncom_Click(); };
  ramesc.onClick = [this] { ramesc_Click(); };
  ALTRORAM.onClick = [this] { ALTRORAM_Click(); };
  Continuaramino.onClick = [this] { Continuaramino_Click(); };
  VScrollram1.onChange = [this] { VScrollram1_Change(); };
}

void Ramino::formLoad() {
  // The model zeroes both match scores and deals; dealt() then refreshes the whole table.
  model.formLoad(room_.random);
  dealt();
}

void Ramino::startCursors() {
  for (CommandButton* b :
       {&GIOCORAM, &MENURAM, &mazzoram, &tavoloram, &ramturncom, &ramlas, &Continuaramino, &ALTRORAM, &ramesc, &scambiaram})
    b->giveCursor(room_.hand);
  VScrollram1.giveCursor(room_.grab);
  Opram1.giveCursor(room_.arrow);
  Opram2.giveCursor(room_.arrow);
}

// The level is read from the option buttons each time it is needed, so changing it takes effect on
// the computer's next turn.
Level Ramino::level() const { return Opram1.value() ? Level::Principiante : Level::Esperto; }

void Ramino::avvioRAM() {
  model.avvioRAM(room_.random);
  dealt();
}

void Ramino::dealt() {
  // Cursors are given again after every deal, not only once at start-up.
  for (int p = 0; p < kHandSlots; ++p) ramCom[p].giveCursor(room_.hand);
  showTable();
}

void Ramino::showTable() {
  // showTable only reads the model; every change happens in the model's handlers before this runs.
  const Game& g = model;
  for (int p = 0; p < kHandSlots; ++p) {
    Ramfr[p].setBackColor(g.frameColour[std::size_t(p)]);
    ramin[p].setPicture(ramcar(g.cardAt(p)));
    CommandButton& button = ramCom[p];
    setOn(button, g.ramComOn);
    button.setPicture(g.ramComArrows ? rampul2 : rampul1);
    button.setBackColor(g.ramComColour);
  }
  setShown(Ramfr[kPlayerDrawn], g.drawnShown);
  ramin[kPlayerDrawn].setPicture(ramcar(g.cardAt(kPlayerDrawn)));
  setShown(Frame19b, g.takenShown);
  cartatr.setPicture(ramcar(g.cardAt(kTable)));
  setOn(mazzoram, g.mazzoram);
  setOn(tavoloram, g.tavoloram);
  setOn(ramturncom, g.ramturncom);
  setOn(ramlas, g.ramlas);
  setOn(scambiaram, g.scambiaram);

  for (int k = kComputerFirst; k <= kComputerDrawn; ++k) {
    PictureBox& card = ramin[k];
    card.setPicture(ramcar(g.cardAt(k)));
    // Only positions 10..20 are repositioned from raminLeft; card 21 keeps its place inside
    // ramcomp.
    if (k <= kComputerLast) card.move(g.raminLeft[std::size_t(k)], card.top());
    setShown(card, g.raminShown[std::size_t(k)]);
  }
  setShown(avvram, g.avvram);
  setShown(ramcomp, g.ramcomp);

  PRAMC.setCaption(QString::number(g.ComRAM1));
  PRAMH.setCaption(QString::number(g.ply1));
  setShown(rampar, g.rampar);
  setShown(ramvin, g.ramvin);
  setShown(ramper, g.ramper);
  setShown(Continuaramino, g.Continuaramino);

  // Takes the highest shown history place, for example visualShown[4] gives visualCard[4]. With no
  // place shown, visualram is hidden and its picture is left unchanged.
  int place = -1;
  for (int k = 0; k < kHistoryPlaces; ++k)
    if (g.visualShown[std::size_t(k)]) place = k;
  if (place >= 0) visualram.setPicture(ramcar(g.visualCard[std::size_t(place)]));
  setShown(visualram, place >= 0);
  // While the flag is set, any onChange fired by setting the maximum or value returns at once in
  // VScrollram1_Change, rather than writing back into the model and redrawing in the middle of
  // this update.
  syncingScroll_ = true;
  VScrollram1.setMaximum(g.scrollMax);
  VScrollram1.setValue(g.scrollValue);
  syncingScroll_ = false;
}

// ---------------------------------------------------------------- screens and match

void Ramino::GIOCORAM_Click() {
  // Switches from the options screen to the table. The model only resets its end-of-game flags,
  // and the dealt game stays, so a plain showTable is enough.
  frame6.hide();
  Frame6bis.show();
  ramesc.show();
  model.GIOCORAM_Click();
  showTable();
}

// Leaving for the menu is handed to the room, together with the options frame.
void Ramino::MENURAM_Click() { room_.backToMenu(frame6); }

void Ramino::ALTRORAM_Click() {
  model.ALTRORAM_Click(room_.random);
  dealt();
}

// ESCI returns to the options screen and starts a new match, with both scores reset and a fresh
// deal.
void Ramino::ramesc_Click() {
  frame6.show();
  Frame6bis.hide();
  model.ramesc_Click(room_.random);
  dealt();
}

void Ramino::Continuaramino_Click() {
  // CONTINUA keeps the match scores and deals the next game.
  model.Continuaramino_Click(room_.random);
  dealt();
}

void Ramino::VScrollram1_Change() {
  // Only a change made by the player reaches the model; the model clamps the value to
  // 0..scrollMax.
  if (syncingScroll_) return;
  model.setScrollValue(VScrollram1.value());
  showTable();
}

// ---------------------------------------------------------------- the turns

void Ramino::mazzoram_Click() {
  // MAZZO pushes the table card into the history, then moves the next stock card to position 9. If
  // that empties the stock, the game is drawn.
  model.mazzoram_Click();
  showTable();
}

void Ramino::tavoloram_Click() {
  model.tavoloram_Click();
  showTable();
}

void Ramino::ramlas_Click() {
  model.ramlas_Click();
  showTable();
}

void Ramino::ramCom_Click(int Index) {
  // The model handles selecting, melding, swapping and giving up a card; showTable then reflects
  // whichever of these happened.
  model.ramCom_Click(Index);
  showTable();
}

void Ramino::scambiaram_Click() {
  model.scambiaram_Click();
  showTable();
}

void Ramino::ramturncom_Click() {
  // The level chosen on the options screen decides whether the computer first tries the table card
  // (esperto) or always draws from the stock (principante).
  model.ramturncom_Click(level());
  showTable();
}
