/*
 * Runs video poker with two screens: a menu (Frame3) with an end-of-series panel (Framecen), and a
 * table (Frame3BIS) with five card frames. Starting a game, new or loaded, builds the value and
 * colour tables and deals. Each deal shuffles 52 of the 53 card numbers into mazzovp, shows deck
 * positions 0 to 4 and keeps 5 to 9 as replacements. Command3 exchanges the marked cards, has
 * videopoker::evaluateHand light the payout rows and adds their points to dot. On the tenth deal
 * of a series, or when dot falls to zero or below, the menu panel shows the score and the balance
 * dot - dot3.
 */
#include "videopoker/videopoker.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/cards.h"
#include "common/random.h"
#include "common/recordfile.h"
#include "videopoker/videopokerrules.h"

using namespace vb;
using videopoker::kCards;
using videopoker::kKept;
using videopoker::kMarked;
using videopoker::kRows;

const QString VideoPoker::kSaveFile = QStringLiteral("videopoker.dat");

const Picture VideoPoker::CONTPOK1 = QStringLiteral(":/videopoker/contpok1.png");
const Picture VideoPoker::CONTPOK2 = QStringLiteral(":/videopoker/contpok2.png");
const Picture VideoPoker::SALVPOK1 = QStringLiteral(":/videopoker/salvpok1.png");
const Picture VideoPoker::SALVPOK2 = QStringLiteral(":/videopoker/salvpok2.png");

namespace {}  // namespace

VideoPoker::VideoPoker(const Room& room)
    : Frame3(&room.window, {0, 0, 12015, 8775}, kInfoBackground),
      LVIDPOK(&Frame3, {-120, 0, 12120, 375}, QStringLiteral("VIDEOPOKER")),
      Command8(&Frame3, {3840, 960, 4260, 495}, QStringLiteral("NUOVA PARTITA"), kYellow),
      Command9(&Frame3, {3840, 1440, 4260, 495}, QStringLiteral("CARICA PARTITA"), kGreen),
      MENUVP(&Frame3, {3840, 1920, 4260, 495}, QStringLiteral("MENU'"), 0x008080FF),
      striscie(&Frame3, {2760, 3120, 6510, 2970}),
      Framecen(&Frame3, {1560, 2880, 9015, 3495}, 0x00C0C0C0, QString(), 1),
      Command4(&Framecen, {1800, 840, 2535, 735}, QString(), kRed),
      Command7(&Framecen, {4680, 840, 2535, 735}, QString(), kWhite),
      Label7(&Framecen, {2760, 2400, 1575, 375}, QStringLiteral(" Punteggio")),
      Label5(&Framecen, {4320, 2400, 1935, 375}),
      Label8(&Framecen, {2760, 2760, 1575, 375}, QStringLiteral(" Saldo")),
      Label6(&Framecen, {4320, 2760, 1935, 375}),
      Frame3BIS(&room.window, {0, 0, 12120, 9120}, kWindowBackground),
      Command1(&Frame3BIS, {1680, 5280, 2535, 615}, QStringLiteral("NUOVA MANO"), 0x000080FF),
      Command3(&Frame3BIS, {1680, 5880, 2535, 615}, QStringLiteral("CAMBIA CARTE"), 0x0080FFFF),
      Label3(&Frame3BIS, {1440, 6960, 2055, 375}, QStringLiteral(" Dotazione")),
      Label2(&Frame3BIS, {3480, 6960, 1575, 375}),
      Labcomvp(&Frame3BIS, {7080, 4800, 2895, 255}, QStringLiteral("combinazioni e relativo punteggio")),
      Pictcomvidpok(&Frame3BIS, {7320, 5040, 2370, 2895}),
      Command5(&Frame3BIS, {10200, 7440, 1335, 495}, QStringLiteral("TERMINA"), 0x00C0C0FF),
      room_(room) {
  // All three frames start hidden; the game's screens are reached from the window's menu.
  Frame3.hide();
  Frame3BIS.hide();
  Framecen.hide();

  style(LVIDPOK, kBlue, kYellow, font::heavy12, Align::Center);
  for (CommandButton* b : {&Command8, &Command9, &MENUVP, &Command4, &Command7, &Command1, &Command3, &Command5})
    b->setFont(font::sansBold8);
  striscie.setPicture(QStringLiteral(":/videopoker/striscie.png"));
  Command4.setPicture(CONTPOK1);
  Command7.setPicture(SALVPOK1);
  style(Label7, kBlue, kYellow, font::heavy12);
  style(Label5, kBlue, kYellow, font::heavy12, Align::Center);
  style(Label8, 0x0080FFFF, kRed, font::heavy12);
  style(Label6, 0x0080FFFF, kRed, font::heavy12, Align::Center);

  style(Label3, kRed, kYellow, font::heavy12);
  style(Label2, kRed, kYellow, font::heavy12, Align::Center);
  style(Labcomvp, 0x000040C0, kYellow, font::sansBold8);
  Pictcomvidpok.setPicture(QStringLiteral(":/videopoker/payout.png"));

  // Hand positions are keyed 0 to 4, each frame 1800 units right of the last, with a card picture
  // and a Segna button that passes its own index.
  for (int k = 0; k < 5; ++k) {
    Frame& frame = Frame1.add(k, &Frame3BIS, Rect{1560 + 1800 * k, 840, 1815, 3375}, kKept, QString(), 1);
    Pict.add(k, &frame, Rect{360, 840, 1080, 1415});
    CommandButton& segna = Command2.add(k, &frame, Rect{240, 2760, 1335, 375}, QStringLiteral("Segna"), 0x00C0E0FF);
    segna.setFont(font::sansBold8);
    segna.onClick = [this, k] { Command2_Click(k); };
  }

  // The lit rows lie over the rows of the payout table.
  const Rect rows[kRows] = {{0, 0, 2340, 285},    {0, 290, 2340, 285},  {0, 570, 2340, 255},  {0, 800, 2505, 270},
                            {0, 1050, 2505, 270}, {0, 1310, 2505, 270}, {0, 1560, 2505, 270}, {0, 1810, 2505, 270},
                            {0, 2070, 2505, 270}, {0, 2330, 2505, 270}, {0, 2560, 2340, 300}};
  // Marker k lies over payout row k, keyed like the Markers the rules return, and starts hidden.
  // Command3 reads their visibility back as the rows already lit.
  for (int k = 0; k < kRows; ++k) {
    PictureBox& marker = segn.add(k, &Pictcomvidpok, rows[k], kBlue, 0);
    marker.setPicture(QStringLiteral(":/videopoker/segn%1.png").arg(k));
    marker.hide();
  }

  // Each card number is named with two digits, so card 7 uses card07.png.
  for (int n = 0; n < kCards; ++n)
    Picture1[std::size_t(n)] = QStringLiteral(":/videopoker/card%1.png").arg(n, 2, 10, QLatin1Char('0'));

  Command8.onClick = [this] { Command8_Click(); };
  Command9.onClick = [this] { Command9_Click(); };
  MENUVP.onClick = [this] { MENUVP_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
}

void VideoPoker::formLoad() {
  dot2 = 0;
  dot3 = 0;
}

void VideoPoker::startCursors() {
  for (CommandButton* b : {&Command4, &Command7, &Command8, &Command9, &Command1, &Command3, &Command5, &MENUVP})
    b->giveCursor(room_.hand);
}

void VideoPoker::hideMarkers() {
  segn.forEach([](int, PictureBox& marker) { marker.hide(); });
}

// Both game starts call this before their first deal, so cards can be looked up by number. For
// example, card 27 has value 27 % 13 = 1 and colour 27 / 13 + 1 = 3.
void VideoPoker::buildCardTables() {
  for (int n = 0; n < kCards; ++n) {
    valorevp[std::size_t(n)] = videopoker::cardValue(n);
    semevp[std::size_t(n)] = videopoker::cardColour(n);
  }
}

void VideoPoker::showSeriesPanel() {
  Frame3BIS.hide();
  Framecen.show();
  Frame3.show();
  // Label6 shows the series' balance: a series that started at 10 and stands at 14 shows 4.
  Label6.setCaption(QString::number(dot - dot3));
  Label5.setCaption(QString::number(dot));
}

void VideoPoker::refuseTooFewPoints() {
  Command4.setPicture(CONTPOK2);
  Command4.setEnabled(false);
  Command7.setPicture(SALVPOK2);
  Command7.setEnabled(false);
}

void VideoPoker::restorePanelButtons() {
  Command4.setEnabled(true);
  Command4.setPicture(CONTPOK1);
  Command7.setEnabled(true);
  Command7.setPicture(SALVPOK1);
}

void VideoPoker::avvioVIDEO() {
  // 52 of the 53 cards; the one left out may be the joker.
  const std::vector<int> deck = shuffle(room_.random, kCards, 52);
  for (std::size_t cont = 0; cont < deck.size(); ++cont) mazzovp[cont] = std::int16_t(deck[cont]);

  C2 = std::int16_t(C2 + 1);
  if (C2 == 10) {
    // The tenth deal ends the series; its hand waits behind the hidden table.
    showSeriesPanel();
    Command3.setEnabled(false);
  }

  // Resetting every frame to the kept colour clears both the marks and the last hand's highlights,
  // and it brings back the Segna buttons that the last exchange hid.
  for (int k = 0; k < 5; ++k) {
    Frame1[k].setBackColor(kKept);
    Command2[k].giveCursor(room_.hand);
    Command2[k].show();
  }
  for (int p = 0; p < 5; ++p) Pict[p].setPicture(Picture1[std::size_t(mazzovp[std::size_t(p)])]);
  // Deck position p from 5 to 9 has its picture in PictCambio[p - 5].
  for (int p = 5; p < 10; ++p) PictCambio[std::size_t(p - 5)] = Picture1[std::size_t(mazzovp[std::size_t(p)])];
  // Values and colours are copied for every deck position, so Command3 can move those of positions
  // 5 to 9 into 0 to 4.
  for (std::size_t p = 0; p < mazzovp.size(); ++p) {
    valmanovp[p] = valorevp[std::size_t(mazzovp[p])];
    semanovp[p] = semevp[std::size_t(mazzovp[p])];
  }
  Label2.setCaption(QString::number(dot));
}

void VideoPoker::Command8_Click() {
  restorePanelButtons();
  Command9.setEnabled(true);
  Command3.setEnabled(true);
  Frame3BIS.show();
  Framecen.hide();
  Frame3.hide();
  Command1.setEnabled(false);
  hideMarkers();
  buildCardTables();
  // A new game starts at 10 points with dot3 at 10 too, so the first balance counts from 10. NUOVA
  // MANO stays disabled until the first exchange.
  dot = 10;
  dot3 = 10;
  C2 = 0;
  avvioVIDEO();
}

void VideoPoker::Command1_Click() {
  // evaluateHand starts from the rows still visible, so they are cleared before each new hand.
  hideMarkers();
  Command1.setEnabled(false);
  Command3.setEnabled(true);
  avvioVIDEO();
}

// Command3 decides which cards are marked only from each frame's background being kMarked.
void VideoPoker::Command2_Click(int Index) { toggleMark(Frame1[Index], segnclic[std::size_t(Index)], kKept, kMarked); }

void VideoPoker::Command3_Click() {
  // The marked positions, left to right, take the replacement cards in their order.
  std::array<bool, 5> marked{};
  for (int k = 0; k < 5; ++k) marked[std::size_t(k)] = Frame1[k].backColor() == kMarked;
  const std::array<int, 5> from = replacementPositions(marked);
  for (int k = 0; k < 5; ++k) {
    const int p = from[std::size_t(k)];
    // A negative source leaves the card in place. Copying the value and colour of deck position p
    // makes slots 0 to 4 describe the new hand.
    if (p < 0) continue;
    Pict[k].setPicture(PictCambio[std::size_t(p - 5)]);
    valmanovp[std::size_t(k)] = valmanovp[std::size_t(p)];
    semanovp[std::size_t(k)] = semanovp[std::size_t(p)];
  }

  videopoker::Hand values{}, colours{};
  std::copy_n(valmanovp.begin(), 5, values.begin());
  std::copy_n(semanovp.begin(), 5, colours.begin());
  videopoker::Markers lit{};
  for (int k = 0; k < kRows; ++k) lit[std::size_t(k)] = segn[k].visible();
  const videopoker::Evaluation e = videopoker::evaluateHand(values, colours, lit);

  // The marks give way to the highlights; the Segna buttons go until the next deal.
  for (int k = 0; k < 5; ++k) {
    Command2[k].hide();
    Frame1[k].setBackColor(e.frames[std::size_t(k)]);
  }
  // The frames take the evaluation's colours. A pair, three or four of a kind is painted dark
  // blue; for two pairs or a full house, the higher group is dark blue and the other light blue.
  for (int k = 0; k < kRows; ++k) segn[k].setVisible(e.markers[std::size_t(k)]);

  Command3.setEnabled(false);
  Command1.setEnabled(true);

  // The score stops at the largest value the save file can hold.
  const int score = dot + videopoker::pointsOf(e.markers);
  dot = std::int16_t(
      std::clamp(score, int(std::numeric_limits<std::int16_t>::min()), int(std::numeric_limits<std::int16_t>::max())));

  // At zero or below, every play button and CONTINUA are disabled, SALVA shows NON SALVABILE, and
  // the menu panel shows the final score.
  if (dot <= 0) {
    // Game over.
    Command3.setEnabled(false);
    Command1.setEnabled(false);
    Command4.setEnabled(false);
    Command4.setPicture(CONTPOK1);
    Command7.setEnabled(false);
    Command7.setPicture(SALVPOK2);
    Label2.setCaption(QStringLiteral("0"));
    showSeriesPanel();
  }
}

void VideoPoker::Command4_Click() {
  // Continuing needs more than 5 points, so at least 1 is left after the charge. With dot 12, dot3
  // becomes 12 and dot 7, so the charge counts against the new series' balance.
  if (dot <= 5) {
    refuseTooFewPoints();
    return;
  }
  // The next series costs 5 points; its balance counts from the score before the charge.
  dot3 = dot;
  dot = std::int16_t(dot - 5);
  Frame3BIS.show();
  Framecen.hide();
  Frame3.hide();
  Command9.setEnabled(true);
  Label2.setCaption(QString::number(dot));
  Command7.setEnabled(true);
  Command7.setPicture(SALVPOK1);
  // C2 restarts without a deal, so the hand waiting from the tenth deal is played first. The next
  // NUOVA MANO makes deal 1 of the new series.
  C2 = 0;
  Command3.setEnabled(true);
}

void VideoPoker::Command5_Click() {
  // TERMINA returns to the menu without the panel, keeping the score but disabling the exchange
  // and clearing the lit rows.
  Frame3BIS.hide();
  Frame3.show();
  Command3.setEnabled(false);
  hideMarkers();
}

void VideoPoker::Command7_Click() {
  // Only scores above 5 are saved, under key 1, the one Command9 reads back. A failed write is
  // reported on standard error and the game goes on.
  if (dot > 5) {
    RecordFile file(kSaveFile);
    if (!file.writeInt(1, dot)) std::fprintf(stderr, "videopoker: could not save the score in %s\n", qPrintable(kSaveFile));
  }
  if (dot <= 5) refuseTooFewPoints();
}

void VideoPoker::Command9_Click() {
  {
    // A file that cannot be opened or read holds no saved game.
    RecordFile file(kSaveFile);
    dot2 = file.readInt(1).value_or(0);
  }
  // A saved score of 5 or less disables CARICA PARTITA and leaves the screens as they are.
  if (dot2 <= 5) Command9.setEnabled(false);
  if (dot2 > 5) {
    // Loading costs 5 points; the first series' balance counts from the saved score.
    dot3 = dot2;
    dot = std::int16_t(dot2 - 5);
    restorePanelButtons();
    Label2.setCaption(QString::number(dot));
    Frame3BIS.show();
    Frame3.hide();
    Framecen.hide();
    Command1.setEnabled(false);
    Command3.setEnabled(true);
    hideMarkers();
    buildCardTables();
    C2 = 0;
    avvioVIDEO();
  }
}

void VideoPoker::MENUVP_Click() {
  room_.backToMenu(Frame3);
  // The panel is hidden too, so it is not left showing inside Frame3.
  Framecen.hide();
}
