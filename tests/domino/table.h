#pragma once
// Plays domino through the real table on a room of its own: scripted deals written as
// tiles, the buttons a player presses, and checks that the screen and the game agree.

#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/random.h"
#include "domino/domino.h"
#include "support/gameroom.h"
#include "support/ui.h"

namespace dominotest {

using domino::Tile;

// A deal written as the tiles of the bySlot, each as its two digits ("35" is (3, 5),
// either way round): the opening tile, "|", the player's hand from slot 1, "|", the
// computer's from slot 15. Slots not written take the tiles left over, in ascending order.
inline std::vector<int> dealOf(const char* text) {
  std::array<int, domino::kTiles> bySlot;
  bySlot.fill(-1);
  std::array<bool, domino::kTiles> used{};
  int next = 0, bars = 0;
  for (const QString& t : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (t == QLatin1String("|")) {
      next = ++bars == 1 ? domino::kFirstHandSlot : domino::kFirstComputerSlot;
      continue;
    }
    const int a = t[0].digitValue(), b = t[1].digitValue();
    const int n = domino::tileNumber(std::min(a, b), std::max(a, b));
    EXPECT_FALSE(used[std::size_t(n)]) << "tile " << t.toStdString() << " dealt twice";
    used[std::size_t(n)] = true;
    bySlot[std::size_t(next++)] = n;
  }
  int spare = 0;
  for (int& n : bySlot) {
    if (n >= 0) continue;
    while (used[std::size_t(spare)]) ++spare;
    used[std::size_t(spare)] = true;
    n = spare;
  }
  return {bySlot.begin(), bySlot.end()};
}

inline std::vector<double> drawsOf(const char* text) { return vb::drawsFor(dealOf(text), domino::kTiles); }

// The colours and states that tell whose turn it is: both end frames, the sx and dx
// buttons (always all alike), PASSA, SCELTA COMPUTER and the result button.
struct Turn {
  vb::Colour left, right, buttons;
  bool passa, scelta, over;
  bool operator==(const Turn&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Turn& t) {
  return os << std::hex << "frames " << t.left << "/" << t.right << " buttons " << t.buttons << std::dec << " passa " << t.passa
            << " scelta " << t.scelta << " over " << t.over;
}

class DominoTest : public ui::GameRoom<Domino> {
 protected:
  Domino& d() { return *game; }
  domino::Game& g() { return game->game; }

  // Leaves the menu for the options screen, as main-menu button 3 does.
  void openOptions() { open(d().FRAME5); }
  // From the options screen to the table.
  void play() {
    openOptions();
    ui::click(d().giocodom);
    ASSERT_TRUE(d().Frame5BIS.visible());
  }
  // Deals this game through FINE, chooses the options and starts a match on it with GIOCO.
  void newMatch(const char* deal, domino::Level level = domino::Level::Esperto,
                domino::Scoring scoring = domino::Scoring::PerPartita) {
    if (!d().Frame5BIS.visible()) play();
    random.script(drawsOf(deal));
    ui::click(d().FINEDOM);
    ASSERT_EQ(random.scriptLeft(), 0);
    ui::click(level == domino::Level::Esperto ? d().Opdom4 : d().Opdom3);
    ui::click(scoring == domino::Scoring::PerPartita ? d().Opdom1 : d().Opdom2);
    ui::click(d().giocodom);
    ASSERT_TRUE(d().Frame5BIS.visible());
  }

  // The line and its view agree: the range takes in the interior and 30, and the one
  // centre picture shows the position the scroll bar points at.
  void expectLine() {
    const domino::Range r = domino::scrollRange(g().vm, g().vmx);
    EXPECT_EQ(d().HScrolldom.minimum(), r.minimum);
    EXPECT_EQ(d().HScrolldom.maximum(), r.maximum);
    const int at = d().HScrolldom.value();
    EXPECT_GE(at, r.minimum);
    EXPECT_LE(at, r.maximum);
    EXPECT_NE(g().pictureAt(at), domino::kNoPicture);
    EXPECT_EQ(d().VISUAL.picture(), d().visualPicture(at));
    EXPECT_NE(ui::shown(d().VISUAL), nullptr);
    EXPECT_EQ(d().wwwdom2.picture(), d().dominPicture(g().vm == domino::kCentre ? domino::kBlank : g().pictureAt(g().vm)));
    EXPECT_EQ(d().wwwdom.picture(), d().dominPicture(g().vmx == domino::kCentre ? domino::kBlank : g().pictureAt(g().vmx)));
  }

  // Whether the game has moved on from the player's turn: SCELTA COMPUTER or the result.
  bool played() { return d().Commdomban.enabled() || d().NUOVAPARDOM.visible(); }

  // The player's move as a simple player makes it: PASSA when it is enabled, else the
  // first tile in hand order that plays, trying sx before dx. Says what it did: "P",
  // "s3" (tile 3 at the left end), "d3".
  std::string playerMove() {
    if (d().passadomban.enabled()) {
      pass();
      return "P";
    }
    for (int k = 1; k <= 14; ++k) {
      if (!d().domin[k].visible()) continue;
      sx(k);
      if (played()) return "s" + std::to_string(k);
      dx(k);
      if (played()) return "d" + std::to_string(k);
    }
    ADD_FAILURE() << "no move";
    return "?";
  }
  // SCELTA COMPUTER: "C" when the computer lays a tile, "C-" when it passes.
  std::string computerMove() {
    const int laid = g().W2;
    computer();
    return g().W2 == laid ? "C-" : "C";
  }
  // Plays the game to its end that way; the moves, separated by blanks.
  std::string playGame() {
    std::string trace;
    for (int moves = 0; moves < 60 && !d().NUOVAPARDOM.visible(); ++moves) {
      trace += (trace.empty() ? "" : " ") + playerMove();
      if (!d().NUOVAPARDOM.visible()) trace += " " + computerMove();
    }
    return trace;
  }

  void sx(int k) { ui::click(d().LEF[k]); }
  void dx(int k) { ui::click(d().RIGHT[k]); }
  void computer() { ui::click(d().Commdomban); }
  void pass() { ui::click(d().passadomban); }

  // The pictures of the tiles on the table, left to right, as the values they show.
  std::vector<Tile> line() {
    std::vector<Tile> tiles;
    for (int p = g().vm; p <= g().vmx; ++p) tiles.push_back(g().shows(g().pictureAt(p)));
    return tiles;
  }

  Turn turn() {
    vb::Colour buttons = d().LEF[1].backColor();
    for (int k = 1; k <= 14; ++k) {
      EXPECT_EQ(d().LEF[k].backColor(), buttons) << "sx " << k;
      EXPECT_EQ(d().RIGHT[k].backColor(), buttons) << "dx " << k;
    }
    return {d().lesx.borderColor(),    d().ledx.borderColor(),   buttons,
            d().passadomban.enabled(), d().Commdomban.enabled(), d().NUOVAPARDOM.visible()};
  }
};

}  // namespace dominotest
