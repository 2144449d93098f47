/*
 * Builds Domino's two screens on the room's window, the options frame FRAME5 and the table
 * Frame5BIS, wires their clicks, and translates between the controls and the `game` object, which
 * holds the deck, ends, counts and scores. giocodom shows the table, inizioDOMINO deals, and the
 * sx/dx buttons lead to play. Commdomban asks for the computer's move and passadomban lets the
 * player pass. The controls themselves hold state the handlers read: the visible hand slots are
 * the player's hand, a visible NUOVAPARDOM means the game is over, an enabled Commdomban means the
 * computer moves next, and the left end's border colour records a pass.
 */
#include "domino/domino.h"

#include "common/random.h"

using namespace vb;
using namespace domino;

namespace {

// The one size only Domino uses: the options title and FINE.
const Font kLargeBold{"MS Sans Serif", 13.5, true};

// Read by toQColor as red 0xFF, green 0x80, blue 0x00.
constexpr Colour kOrange = 0x000080FF;

// The flags of the values 0..6, as the pictures are named.
const char* const kFlags[kValues] = {"spagna", "brasile", "giappone", "usa", "svezia", "portogallo", "danimarca"};

// Value 2 gives ":/domino/giappone.png"; v must lie in 0..kValues-1.
Picture flagPicture(int v) { return QStringLiteral(":/domino/%1.png").arg(QLatin1String(kFlags[v])); }

// One flag row per value, 240 twips apart: value 6 sits at top 1710.
Rect flagRect(int v) { return {360, 270 + 240 * v, 300, 195}; }

// Where hand tile k (1..14) lies: two rows of seven.
int handLeft(int k) { return 240 + 1680 * ((k - 1) % 7); }
// Slot 8 starts the second row at left 240, top 6960; slot 7 ends the first at left 10320.
int handTop(int k) { return k <= 7 ? 5520 : 6960; }

// A centred label inside a one-pixel border: the scoreboard's numbers and the legend.
void boxed(Label& label, Colour back, Colour text) {
  style(label, back, text, font::sansBold10, Align::Center);
  label.setBorderStyle(1);
}

}  // namespace

// All rectangles are in twips, relative to the parent control given first.
Domino::Domino(const Room& room)
    : FRAME5(&room.window, {0, 0, 12135, 8775}, kGreen),
      DOMETIC(&FRAME5, {0, 0, 12120, 375}, QStringLiteral("DOMINO")),
      domgi(&FRAME5, {2520, 1200, 7215, 375}, QStringLiteral("OPZIONI DI GIOCO")),
      pundom(&FRAME5, {2520, 1560, 3615, 3255}, 0x00C0FFFF, QStringLiteral("PUNTEGGIO")),
      Opdom1(&pundom, {360, 600, 2415, 735}, QStringLiteral("Per partita"), true),
      Opdom2(&pundom, {360, 1560, 2415, 735}, QStringLiteral("Per pedina")),
      difdom(&FRAME5, {6120, 1560, 3615, 3255}, 0x0080C0FF, QStringLiteral("LIVELLO DI DIFFICOLTA'")),
      Opdom3(&difdom, {240, 600, 2415, 735}, QStringLiteral("Principiante")),
      Opdom4(&difdom, {240, 1560, 2415, 735}, QStringLiteral("Esperto"), true),
      giocodom(&FRAME5, {4080, 5520, 3855, 615}, QStringLiteral("GIOCO"), kYellow),
      MENUDOM(&FRAME5, {4080, 6120, 3855, 615}, QStringLiteral("MENU'"), kMagenta),
      Frame5BIS(&room.window, {0, 0, 12455, 8655}, 0x00C0C000),
      lesx(&Frame5BIS, {2880, 2520, 2055, 2295}, kGrey, 5),
      lecen(&Frame5BIS, {4920, 2520, 2055, 2295}, kGrey, 5),
      ledx(&Frame5BIS, {6960, 2520, 2055, 2295}, kGrey, 5),
      wwwdom2(&Frame5BIS, {3240, 2880, 1380, 780}, kButtonFace, 0),
      VISUAL(&Frame5BIS, {5280, 2880, 1380, 780}, kButtonFace, 0),
      wwwdom(&Frame5BIS, {7320, 2880, 1380, 780}, kButtonFace, 0),
      HScrolldom(&Frame5BIS, {5040, 3960, 1815, 375}, Qt::Horizontal),
      NUOVAPARDOM(&Frame5BIS, {9480, 2640, 2295, 495}, QStringLiteral("NUOVA PARTITA"), kMagenta),
      FINEDOM(&Frame5BIS, {9480, 3120, 2295, 495}, QStringLiteral("FINE"), kFineNormal),
      passadomban(&Frame5BIS, {9480, 3600, 2295, 495}, QString(), kRed),
      Commdomban(&Frame5BIS, {9480, 4080, 2295, 495}, QString(), kOrange),
      tabdom(&Frame5BIS, {4320, 360, 3435, 1215}, kButtonFace, 0),
      domcont2(&tabdom, {1800, 405, 375, 255}),
      domcont1(&tabdom, {1800, 840, 375, 255}),
      scoredom2(&tabdom, {2640, 405, 615, 255}),
      scoredom1(&tabdom, {2640, 840, 615, 255}),
      bandom(&Frame5BIS, {240, 2520, 2295, 2295}, 0x00FFFFC0, QString(), 1),
      spagnadom(&bandom, flagRect(0), flagPicture(0)),
      brasiledom(&bandom, flagRect(1), flagPicture(1)),
      giapponedom(&bandom, flagRect(2), flagPicture(2)),
      usadom(&bandom, flagRect(3), flagPicture(3)),
      sveziadom(&bandom, flagRect(4), flagPicture(4)),
      portogallodom(&bandom, flagRect(5), flagPicture(5)),
      danimarcadom(&bandom, flagRect(6), flagPicture(6)),
      blank(QStringLiteral(":/domino/blank.png")),
      room_(room) {
  // Options screen.
  FRAME5.hide();
  style(DOMETIC, kBlue, kWhite, font::heavy12, Align::Center);
  style(domgi, kRed, kYellow, kLargeBold, Align::Center);
  pundom.setFont(font::sansBold8);
  difdom.setFont(font::sansBold8);
  for (OptionButton* op : {&Opdom1, &Opdom2}) style(*op, kOrange, kBlack, font::sansBold10);
  for (OptionButton* op : {&Opdom3, &Opdom4}) style(*op, kYellow, kButtonText, font::sansBold10);
  giocodom.setFont(font::heavy12);
  MENUDOM.setFont(font::heavy12);
  giocodom.onClick = [this] { giocodom_Click(); };
  MENUDOM.onClick = [this] { MENUDOM_Click(); };

  // Table.
  Frame5BIS.hide();
  // The sx and dx buttons sit 840 twips below their tile; each lambda captures k by value, so
  // every button reports its own slot.
  for (int k = 1; k <= kLastHandSlot; ++k) {
    const int x = handLeft(k), y = handTop(k);
    domin.add(k, &Frame5BIS, Rect{x, y, 1380, 780}, kButtonFace, 0);
    CommandButton& sx = LEF.add(k, &Frame5BIS, Rect{x + 240, y + 840, 495, 315}, QStringLiteral("sx"), kPlayable);
    CommandButton& dx = RIGHT.add(k, &Frame5BIS, Rect{x + 720, y + 840, 495, 315}, QStringLiteral("dx"), kPlayable);
    sx.setFont(font::sansBold8);
    dx.setFont(font::sansBold8);
    sx.onClick = [this, k] { LEF_Click(k); };
    dx.onClick = [this, k] { RIGHT_Click(k); };
  }
  // A step of one moves the line view by exactly one position.
  HScrolldom.setSmallChange(1);
  HScrolldom.setLargeChange(1);
  HScrolldom.onChange = [this] { HScrolldom_Change(); };

  NUOVAPARDOM.setFont(font::sansBold8);
  FINEDOM.setFont(kLargeBold);
  passadomban.setPicture(QStringLiteral(":/domino/passa.png"));
  Commdomban.setPicture(QStringLiteral(":/domino/scelta.png"));
  NUOVAPARDOM.onClick = [this] { NUOVAPARDOM_Click(); };
  FINEDOM.onClick = [this] { FINEDOM_Click(); };
  passadomban.onClick = [this] { passadomban_Click(); };
  Commdomban.onClick = [this] { Commdomban_Click(); };

  tabdom.setPicture(QStringLiteral(":/domino/tabdom.png"));
  boxed(domcont2, kRed, kWhite);
  boxed(domcont1, kRed, kWhite);
  boxed(scoredom2, kBlue, kYellow);
  boxed(scoredom1, kBlue, kYellow);

  // peddom 0..6 form the left column and kValues..13 the right; calcoloDOMINO fills all fourteen,
  // but highlightOpen touches only the left column.
  for (int v = 0; v < kValues; ++v) {
    boxed(peddom.add(v, &bandom, Rect{720, 240 + 240 * v, 615, 255}), kWhite, kBlack);
    boxed(peddom.add(kValues + v, &bandom, Rect{1320, 240 + 240 * v, 615, 255}), kWhite, kBlack);
  }

  // Names are zero-padded to two digits: picture 5 is ":/domino/tile05.png".
  for (int n = 0; n < kPictures; ++n) dominob[std::size_t(n)] = QStringLiteral(":/domino/tile%1.png").arg(n, 2, 10, QChar('0'));
}

// Deals at load, so the table is ready before giocodom first shows it, because giocodom itself
// does not deal.
void Domino::formLoad() { inizioDOMINO(); }

void Domino::startCursors() {
  // The hand slots' sx/dx buttons get their cursor in inizioDOMINO instead, on each deal.
  for (CommandButton* b : {&giocodom, &MENUDOM, &FINEDOM, &NUOVAPARDOM, &passadomban, &Commdomban}) b->giveCursor(room_.hand);
  HScrolldom.giveCursor(room_.grab);
  for (OptionButton* op : {&Opdom1, &Opdom2, &Opdom3, &Opdom4}) op->giveCursor(room_.arrow);
}

// ---------------------------------------------------------------- pictures and options

Picture Domino::dominPicture(int k) const {
  if (k == kBlank) return blank;
  // A slot below kTiles shows the picture its deck entry names; a higher one uses the same entry's
  // picture from the set offset by kTiles.
  if (k < kTiles) return dominob[std::size_t(game.mazzodom[std::size_t(k)])];
  return dominob[std::size_t(game.mazzodom[std::size_t(k - kTiles)] + kTiles)];
}

Picture Domino::visualPicture(int position) const {
  // A position the game reports as kNoPicture shows nothing.
  const int k = game.pictureAt(position);
  return k == kNoPicture ? Picture() : dominPicture(k);
}

Hand Domino::handShown() const {
  Hand hand{};
  // A slot's visibility is the hand's only record: play hides a laid tile, and inizioDOMINO shows
  // all slots again.
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) hand[std::size_t(k)] = domin[k].visible();
  return hand;
}

Scoring Domino::scoring() const { return Opdom1.value() ? Scoring::PerPartita : Scoring::PerPedina; }

Level Domino::level() const { return Opdom4.value() ? Level::Esperto : Level::Principiante; }

// ---------------------------------------------------------------- the deal

void Domino::inizioDOMINO() {
  lesx.setBorderColor(kGrey);
  ledx.setBorderColor(kGrey);
  // Minimum and maximum both at kCentre leave the scroll bar able to show only the centre, until
  // showEnd widens the range.
  HScrolldom.setMinimum(kCentre);
  HScrolldom.setMaximum(kCentre);
  writeScores();
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) {
    domin[k].show();
    LEF[k].giveCursor(room_.hand);
    RIGHT[k].giveCursor(room_.hand);
  }
  Commdomban.setEnabled(false);
  passadomban.setEnabled(false);
  NUOVAPARDOM.hide();

  // The shuffle seeds the generator from the clock itself.
  game.deal(shuffle(room_.random, kTiles, kTiles));
  wwwdom.setPicture(blank);
  wwwdom2.setPicture(blank);
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) domin[k].setPicture(dominPicture(k));
  VISUAL.setPicture(visualPicture(HScrolldom.value()));
  VISUAL.show();

  // The hand is tested before the player's first move: when j2 is 0, passing is offered; when it
  // is 1, the buttons are coloured as playable.
  game.testPlayable(handShown());
  passadomban.setEnabled(game.j2 == 0);
  setButtonColours(game.j2 == 1 ? kPlayable : kIdle);
  highlightOpen();
}

void Domino::calcoloDOMINO() {
  game.count(handShown());
  for (int i = 0; i < 2 * kValues; ++i) peddom[i].setCaption(QString::number(game.contadom[std::size_t(i)]));
  // The player's game ends when Wxx reaches 14, so this shows 14 minus it: Wxx 3 shows 11.
  domcont1.setCaption(QString::number(14 - game.Wxx));
  domcont2.setCaption(QString::number(14 - game.W2));
}

void Domino::HScrolldom_Change() { VISUAL.setPicture(visualPicture(HScrolldom.value())); }

void Domino::setButtonColours(Colour c) {
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) {
    LEF[k].setBackColor(c);
    RIGHT[k].setBackColor(c);
  }
}

void Domino::highlightOpen() {
  for (int v = 0; v < kValues; ++v) {
    peddom[v].setForeColor(kBlack);
    peddom[v].setBackColor(kWhite);
  }
  // b0 and a0 index the left column of peddom, so both must lie in 0..kValues-1.
  for (int v : {game.b0, game.a0}) {
    peddom[v].setBackColor(kOpenBack);
    peddom[v].setForeColor(kOpenText);
  }
}

void Domino::writeScores() {
  // The two options are tested separately; should both be set, the per-pedina figures written
  // second win.
  if (Opdom1.value()) {
    scoredom1.setCaption(QString::number(game.THUM));
    scoredom2.setCaption(QString::number(game.TCOM));
  }
  if (Opdom2.value()) {
    scoredom1.setCaption(QString::number(game.hm1));
    scoredom2.setCaption(QString::number(game.COM1));
  }
}

void Domino::showAllButtons() {
  for (int k = kFirstHandSlot; k <= kLastHandSlot; ++k) {
    LEF[k].show();
    RIGHT[k].show();
  }
}

// The end picture and the line after a tile was laid at that end.
void Domino::showEnd(End end) {
  if (end == End::Left) {
    wwwdom2.setPicture(dominPicture(game.leftEnd));
    // Laying at one end moves that side's scroll limit, so the view covers the new tile.
    HScrolldom.setMinimum(game.vm + 1);
  } else {
    wwwdom.setPicture(dominPicture(game.rightEnd));
    HScrolldom.setMaximum(game.vmx - 1);
  }
}

// ---------------------------------------------------------------- the player's moves

void Domino::LEF_Click(int Index) { play(End::Left, Index); }

void Domino::RIGHT_Click(int Index) { play(End::Right, Index); }

void Domino::play(End end, int Index) {
  // Once the game is over, moves are ignored, but the counts below still refresh.
  if (!NUOVAPARDOM.visible()) {
    game.face(end, Index);
    // Only in the player's turn; at most one tile a click.
    if (!Commdomban.enabled() && game.playerPlay(end, Index) != Lay::None) {
      showEnd(end);
      domin[Index].hide();
      (end == End::Left ? ledx : lesx).setBorderColor(kGrey);
      (end == End::Left ? lesx : ledx).setBorderColor(kLaid);
      Commdomban.setEnabled(true);
      setButtonColours(kIdle);
      LEF[Index].hide();
      RIGHT[Index].hide();
      highlightOpen();
    }
  }
  // Tested even on an ignored click, so reaching 14 ends the game at once.
  if (game.Wxx == 14) playerOutEnd();
  calcoloDOMINO();
}

void Domino::passadomban_Click() {
  // Passing hands the turn over only when the player has no playable tile.
  if (game.j2 == 0) Commdomban.setEnabled(true);
  passadomban.setEnabled(false);
}

// ---------------------------------------------------------------- the computer's move

void Domino::Commdomban_Click() {
  // After the game ends, the computer does not move.
  if (NUOVAPARDOM.visible()) return;
  Commdomban.setEnabled(false);
  const Choice choice = game.computerSearch(level());
  if (choice.kind != kNoKind) {
    game.computerLay(choice);
    setButtonColours(kPlayable);
    highlightOpen();
    const End end = endOf(choice.kind);
    (end == End::Right ? ledx : lesx).setBorderColor(kLaid);
    (end == End::Right ? lesx : ledx).setBorderColor(kGrey);
    showEnd(end);
  } else {
    // Orange means the player has just passed for want of a tile: nobody can move.
    if (lesx.borderColor() == kStuck) blockedEnd();
    // Covers the stuck mark, so a block is found only when the player passes again right before
    // the computer fails again.
    lesx.setBorderColor(kPassed);
    ledx.setBorderColor(kPassed);
    setButtonColours(kPlayable);
  }
  Commdomban.setEnabled(false);
  game.ss = kNoKind;
  if (game.W2 == 14) computerOutEnd();
  calcoloDOMINO();

  // The player's hand is tested after each computer move; with nothing playable, the pass button
  // is offered and both ends are marked stuck.
  game.testPlayable(handShown());
  if (game.j2 == 0) {
    passadomban.setEnabled(true);
    setButtonColours(kIdle);
    lesx.setBorderColor(kStuck);
    ledx.setBorderColor(kStuck);
    // A game that has just ended takes back the pass just offered.
    if (NUOVAPARDOM.visible()) passadomban.setEnabled(false);
  } else {
    passadomban.setEnabled(false);
  }
}

// ---------------------------------------------------------------- game ends and the match

void Domino::gameOver(Result result) {
  // The caption carries the result, and the button's visibility is what later handlers read as the
  // game being over.
  NUOVAPARDOM.setCaption(resultText(result));
  NUOVAPARDOM.show();
  passadomban.setEnabled(false);
  Commdomban.setEnabled(false);
}

void Domino::playerOutEnd() { gameOver(playerOut(game, game.W2)); }

void Domino::computerOutEnd() {
  gameOver(computerOut(game, game.Wxx));
  // Idles the buttons that the computer's move just coloured as playable.
  setButtonColours(kIdle);
}

void Domino::blockedEnd() { gameOver(blocked(game, game.Wxx, game.W2, scoring())); }

void Domino::NUOVAPARDOM_Click() {
  // Once the match is over, FINEDOM turns to kFineOver, and from then on this click deals nothing
  // until FINEDOM is clicked.
  if (matchOver(game, scoring())) {
    writeScores();
    FINEDOM.setBackColor(kFineOver);
  }
  if (FINEDOM.backColor() != kFineOver) {
    showAllButtons();
    inizioDOMINO();
    calcoloDOMINO();
  }
}

void Domino::FINEDOM_Click() {
  FRAME5.show();
  Frame5BIS.hide();
  FINEDOM.setBackColor(kFineNormal);
  // Deals a fresh game on the hidden table, so the next giocodom finds it ready.
  inizioDOMINO();
}

void Domino::giocodom_Click() {
  FRAME5.hide();
  Frame5BIS.show();
  showAllButtons();
  // Starting from the options clears the match totals but keeps the deal already made.
  game.TCOM = 0;
  game.THUM = 0;
  game.hm1 = 0;
  game.COM1 = 0;
  writeScores();
  calcoloDOMINO();
}

void Domino::MENUDOM_Click() { room_.backToMenu(FRAME5); }
