/*
 * Runs a Mahjongg board of buttons whose back colour holds each tile's state: layer colour idle,
 * kSelected chosen, kHinted shown by the hint. Commah_Click selects up to two free tiles.
 * ELPEDMAH_Click hides the pair when their kinds match. CERPEDMAH colours the first selection's
 * kind while it is pressed. avvioMAH shuffles pool pictures onto board indices and gets each
 * index's kind from placeKinds.
 */
#include "mahjongg/mahjongg.h"

#include "common/random.h"

using namespace vb;
using namespace mahjongg;

namespace {

constexpr Colour kBoard = 0x00C0E0FF;
constexpr Colour kLegend = 0x00C0C0C0;
// A legend counter marking the kind of the first selected tile.
constexpr Colour kMarkBack = 0x000000FF;
constexpr Colour kMarkText = 0x0000FFFF;

// Which kind the legend image j shows: IImAH(j) for j = 0 to 28.
int legendKind(int j) { return j <= 4 ? j : 33 - j; }

// Where the legend image of a kind lies; the image of kind 6 sits a little lower.
Rect legendImage(int kind) { return {360, kind == 6 ? 1730 : 270 + 240 * kind, 300, 195}; }

}  // namespace

Mahjongg::Mahjongg(const Room& room)
    : Frame7(&room.window, {0, 0, 12015, 8696}, kBoard),
      Label10(&Frame7, {0, 0, 12120, 375}, QStringLiteral("MAHJONGG")),
      FRPEDMAH(&Frame7, {2640, 360, 7455, 5775}, kBoard),
      FrameBANMAH(&Frame7, {480, 360, 1695, 7575}, kLegend, QString(), 1),
      ImAH(&FrameBANMAH, legendImage(29), facePicture(29)),
      ELPEDMAH(&Frame7, {3240, 6360, 2535, 375}, QString(), 0x000000FF),
      CERPEDMAH(&Frame7, {3240, 6720, 2535, 375}, QString(), 0x00FF0000),
      ALTRAPARTITAMAH(&Frame7, {8880, 6960, 1815, 495}, QStringLiteral("ALTRA PARTITA"), 0x0000D0D0),
      Command17(&Frame7, {8880, 7440, 1815, 495}, QStringLiteral("EXIT"), 0x0000FF00),
      room_(room) {
  Frame7.hide();

  style(Label10, 0x000040C0, 0x0080FFFF, font::heavy12, Align::Center);

  // The lower layer first, so that the upper tiles lie above it.
  for (int k = 1; k <= kTiles; ++k) {
    const Place at = placeOf(k);
    CommandButton& tile =
        Commah.add(k, &FRPEDMAH, Rect{at.left, at.top, 855, 495}, QString(), isUpper(k) ? 0x00808080 : 0x00E0E0E0);
    tile.onClick = [this, k] { Commah_Click(k); };
  }

  for (int j = 0; j <= 28; ++j) IImAH.add(j, &FrameBANMAH, legendImage(legendKind(j)), facePicture(legendKind(j)));
  for (int k = 0; k < kKinds; ++k) {
    // Counter k sits on the row of kind k's legend image, 30 above the image's top.
    Label& counter = labmah.add(k, &FrameBANMAH, Rect{720, 240 + 240 * k, 615, 255});
    counter.setBorderStyle(1);
    style(counter, kWhite, kBlack, font::sansBold10, Align::Center);
  }

  ELPEDMAH.setPicture(QStringLiteral(":/mahjongg/elpedmah.png"));
  CERPEDMAH.setPicture(QStringLiteral(":/mahjongg/cerpedmah.png"));
  ALTRAPARTITAMAH.setFont(font::sansBold8);
  Command17.setFont(font::sansBold8);

  ELPEDMAH.onClick = [this] { ELPEDMAH_Click(); };
  CERPEDMAH.onMouseDown = [this](int b, int s, float x, float y) { CERPEDMAH_MouseDown(b, s, x, y); };
  CERPEDMAH.onMouseUp = [this](int b, int s, float x, float y) { CERPEDMAH_MouseUp(b, s, x, y); };
  ALTRAPARTITAMAH.onClick = [this] { ALTRAPARTITAMAH_Click(); };
  Command17.onClick = [this] { Command17_Click(); };

  // The pool: paths only, each bitmap is loaded once when a tile first shows it.
  const PoolKinds pool = poolKinds();
  for (int j = 0; j < kTiles; ++j) PICMAH[j] = facePicture(pool[j]);
}

// The kind is zero-padded to two digits: kind 7 gives face07.png.
Picture Mahjongg::facePicture(int kind) { return QStringLiteral(":/mahjongg/face%1.png").arg(kind, 2, 10, QChar('0')); }

void Mahjongg::startCursors() {
  ELPEDMAH.giveCursor(room_.hand);
  CERPEDMAH.giveCursor(room_.hand);
  ALTRAPARTITAMAH.giveCursor(room_.hand);
  Command17.giveCursor(room_.hand);
}

void Mahjongg::avvioMAH() {
  // The shuffle below seeds the generator from the clock itself.
  for (int k = 1; k <= kTiles; ++k) {
    Commah[k].show();
    Commah[k].giveCursor(room_.hand);
  }
  for (int k = 0; k < kKinds; ++k) {
    labmah[k].show();
    // Every counter restarts at 4; each removed pair lowers its counter by two.
    labmah[k].setCaption(QStringLiteral("4"));
    labmah[k].setBackColor(kWhite);
    labmah[k].setForeColor(kBlack);
  }
  cmah = 0;
  CERPEDMAH.setEnabled(false);
  ELPEDMAH.setEnabled(false);
  figmah = poolKinds();
  // The layer colours also clear any selection or hint left from the game before.
  for (int k = kLowerTiles + 1; k <= kTiles; ++k) Commah[k].setBackColor(kUpperIdle);
  for (int k = 1; k <= kLowerTiles; ++k) Commah[k].setBackColor(kLowerIdle);
  const std::vector<int> drawn = shuffle(room_.random, kTiles, kTiles);
  for (int p = 0; p < kTiles; ++p) mismah[p] = std::int16_t(drawn[p]);
  // mismah[i] is the pool picture at board index i + 1; placeKinds turns this into the kind at
  // each board index, which the pair test compares.
  tipmah = placeKinds(figmah, mismah);
  for (int i = 0; i < kTiles; ++i) Commah[i + 1].setPicture(PICMAH[mismah[i]]);
}

void Mahjongg::ALTRAPARTITAMAH_Click() {
  for (int k = 0; k < kKinds; ++k) labmah[k].show();
  avvioMAH();
}

void Mahjongg::Command17_Click() { room_.backToMenu(Frame7); }

// Removed tiles are hidden, so visibility tells isFreeTile which tiles are still on the board.
bool Mahjongg::present(int k) const { return Commah[k].visible(); }

void Mahjongg::Commah_Click(int Index) {
  clicmah = 1;
  const bool free = isFreeTile(Index, [this](int k) { return present(k); });
  // An idle tile shows its layer colour; a free idle tile is selected while fewer
  // than two are.
  if (free && clicmah == 1 && cmah < 2 && Commah[Index].backColor() == layerColour(Index)) selectTile(Index);
  // selectTile clears the latch, so this test skips the tile just turned kSelected. Deselection
  // needs no freedom test.
  if (clicmah == 1 && Commah[Index].backColor() == kSelected) deselectTile(Index);
  // The hint needs exactly one selected tile; removal needs exactly two.
  CERPEDMAH.setEnabled(cmah == 1);
  ELPEDMAH.setEnabled(cmah == 2);
}

void Mahjongg::selectTile(int Index) {
  ++cmah;
  Commah[Index].setBackColor(kSelected);
  clicmah = 0;
  // cmah rises first, so the first tile lands in selmah[1] and the second in selmah[2]. The legend
  // marks the first tile's kind both times.
  selmah[cmah] = std::int16_t(Index);
  markKind(tipmah[selmah[1]]);
}

void Mahjongg::deselectTile(int Index) {
  --cmah;
  Commah[Index].setBackColor(layerColour(Index));
  // Example: with A then B selected, a click on A leaves cmah 1, restores A's colour, and moves B
  // into selmah[1] and the mark to B's kind. A click on B keeps A first.
  if (Index == selmah[1] && cmah == 1) {
    // the second tile stays and becomes the first
    unmarkKind(tipmah[selmah[1]]);
    selmah[1] = selmah[2];
    markKind(tipmah[selmah[1]]);
  }
  // Once the last tile is deselected, selmah[1] still names it, so its kind's mark is removed.
  if (cmah == 0) unmarkKind(tipmah[selmah[1]]);
  clicmah = 0;
}

void Mahjongg::markKind(int kind) {
  labmah[kind].setBackColor(kMarkBack);
  labmah[kind].setForeColor(kMarkText);
}

void Mahjongg::unmarkKind(int kind) {
  labmah[kind].setBackColor(kWhite);
  labmah[kind].setForeColor(kBlack);
}

void Mahjongg::ELPEDMAH_Click() {
  if (cmah != 2) return;
  const int first = selmah[1], second = selmah[2];
  const int kind = tipmah[first];
  if (kind == tipmah[second]) {
    Commah[first].hide();
    Commah[second].hide();
    // The kind's counter drops by two and is hidden once addToCaption returns 0.
    if (addToCaption(labmah[kind], -2) == 0) labmah[kind].hide();
    unmarkKind(kind);
  } else {
    unmarkKind(kind);
    Commah[first].setBackColor(layerColour(first));
    Commah[second].setBackColor(layerColour(second));
  }
  // Match or not, the selection empties and removal is disabled until two tiles are selected
  // again.
  ELPEDMAH.setEnabled(false);
  cmah = 0;
}

void Mahjongg::CERPEDMAH_MouseDown(int, int, float, float) {
  if (cmah != 1) return;
  const int kind = tipmah[selmah[1]];
  // Only the first selected tile keeps kSelected; already hidden tiles of the kind are recoloured
  // too but stay unseen.
  for (int k = 1; k <= kTiles; ++k)
    if (tipmah[k] == kind && k != selmah[1] && Commah[k].backColor() != kHinted) Commah[k].setBackColor(kHinted);
}

void Mahjongg::CERPEDMAH_MouseUp(int, int, float, float) {
  // Release runs whatever cmah is and returns each hinted tile other than selmah[1] to its layer
  // colour.
  for (int k = 1; k <= kTiles; ++k)
    if (k != selmah[1] && Commah[k].backColor() == kHinted) Commah[k].setBackColor(layerColour(k));
}
