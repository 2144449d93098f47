// The Mahjongg screen through the real window: the deal, the stacking of the layers,
// selection, removal, rejection and the hint.

#include <QImage>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "common/random.h"
#include "mahjongg/mahjongg.h"
#include "mahjongg/mahjonggrules.h"
#include "support/gameroom.h"
#include "support/ui.h"

namespace {

using mahjongg::kKinds;
using mahjongg::kTiles;

constexpr vb::Colour kLower = 0x00D0D0D0, kUpper = 0x00FFFFFF, kRed = 0x000000FF, kYellow = 0x0000FFFF;

using Layout = std::array<int, kTiles + 1>;  // kind at each board index

// A board that can be cleared row by row: in upper row r kind 3r on all four tiles; in
// lower row r kind 3r + 1 on columns 0, 1, 6, 7 and kind 3r + 2 on columns 2 to 5.
Layout clearableLayout() {
  Layout kinds{};
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 4; ++c) kinds[81 + 4 * r + c] = 3 * r;
    for (int c = 0; c < 8; ++c) kinds[1 + 8 * r + c] = (c >= 2 && c <= 5) ? 3 * r + 2 : 3 * r + 1;
  }
  return kinds;
}

// The permutation of the pool that puts these kinds on the board.
std::vector<int> dealFor(const Layout& kinds) {
  const mahjongg::PoolKinds pool = mahjongg::poolKinds();
  std::vector<std::vector<int>> byKind(kKinds);
  for (int j = 0; j < kTiles; ++j) byKind[pool[j]].push_back(j);
  std::vector<int> perm;
  for (int k = 1; k <= kTiles; ++k) {
    perm.push_back(byKind[kinds[k]].back());
    byKind[kinds[k]].pop_back();
  }
  return perm;
}

class MahjonggTest : public ui::GameRoom<Mahjongg> {
 protected:
  Mahjongg& m() { return *game; }
  vb::CommandButton& tile(int k) { return m().Commah[k]; }

  // The main menu's button deals, then shows the game.
  void enterAsTheMenuDoes() {
    m().avvioMAH();
    open(m().Frame7);
  }

  // Enters the game from the main menu; the deal puts these kinds on the board.
  void enter(const Layout& kinds = clearableLayout()) {
    random.script(vb::drawsFor(dealFor(kinds), kTiles));
    enterAsTheMenuDoes();
    ASSERT_EQ(random.scriptLeft(), 0);
    ASSERT_TRUE(m().Frame7.visible());
  }

  // The middle of the place of tile k, in the window.
  QPoint placeOf(int k) {
    QWidget* w = tile(k).widget();
    return w->mapTo(window.get(), w->rect().center());
  }

  // A player's click at the place of tile k, which must be the tile on top there.
  void clickTile(int k) {
    const QPoint at = placeOf(k);
    ASSERT_EQ(ui::widgetAt(*window, at), tile(k).widget()) << "tile " << k << " is not on top";
    ui::clickAt(*window, at);
  }

  void removePair(int a, int b) {
    clickTile(a);
    clickTile(b);
    ui::click(m().ELPEDMAH);
  }

  bool marked(int kind) { return m().labmah[kind].backColor() == kRed && m().labmah[kind].foreColor() == kYellow; }
  bool plain(int kind) { return m().labmah[kind].backColor() == 0x00FFFFFFu && m().labmah[kind].foreColor() == 0u; }
  int markedCount() {
    int n = 0;
    for (int kind = 0; kind < kKinds; ++kind) n += marked(kind) ? 1 : 0;
    return n;
  }

  // The tiles selected, first one first, the one kind marked in the legend and the
  // action buttons that go with the count.
  void expectSelection(const std::vector<int>& tiles, int markedKind) {
    EXPECT_EQ(m().cmah, int(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_EQ(m().selmah[i + 1], tiles[i]);
      EXPECT_EQ(tile(tiles[i]).backColor(), kRed) << tiles[i];
    }
    if (markedKind >= 0) EXPECT_TRUE(marked(markedKind));
    EXPECT_EQ(markedCount(), markedKind >= 0 ? 1 : 0);
    EXPECT_EQ(m().CERPEDMAH.enabled(), tiles.size() == 1);
    EXPECT_EQ(m().ELPEDMAH.enabled(), tiles.size() == 2);
  }

  // A fresh game: every tile present in its layer colour, every counter "4" unmarked,
  // nothing selected and both action buttons disabled.
  void expectFreshGame() {
    for (int k = 1; k <= kTiles; ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(tile(k).visible());
      EXPECT_EQ(tile(k).backColor(), k <= 80 ? kLower : kUpper);
      EXPECT_TRUE(tile(k).customPointer());
      EXPECT_EQ(tile(k).mouseIcon(), vb::Pointer::Hand);
    }
    for (int kind = 0; kind < kKinds; ++kind) {
      SCOPED_TRACE(kind);
      EXPECT_TRUE(m().labmah[kind].visible());
      EXPECT_EQ(m().labmah[kind].caption(), "4");
      EXPECT_TRUE(plain(kind));
    }
    EXPECT_EQ(m().cmah, 0);
    EXPECT_FALSE(m().ELPEDMAH.enabled());
    EXPECT_FALSE(m().CERPEDMAH.enabled());
  }
};

TEST_F(MahjonggTest, EveryDealPutsEachKindOnFourTilesShowingItsFace) {
  enterAsTheMenuDoes();
  for (int deal = 0; deal < 3; ++deal) {
    SCOPED_TRACE(deal);
    if (deal > 0) ui::click(m().ALTRAPARTITAMAH);
    expectFreshGame();
    std::vector<int> kinds(kKinds, 0), pool(kTiles, 0);
    for (int k = 1; k <= kTiles; ++k) {
      ++kinds[m().tipmah[k]];
      ++pool[m().mismah[k - 1]];
      EXPECT_EQ(tile(k).picture(), Mahjongg::facePicture(m().tipmah[k])) << k;
    }
    for (int kind = 0; kind < kKinds; ++kind) EXPECT_EQ(kinds[kind], 4) << kind;
    for (int j = 0; j < kTiles; ++j) EXPECT_EQ(pool[j], 1) << j;
  }
}

TEST_F(MahjonggTest, TheDealPlacesThePoolPicturesInTheShuffledOrder) {
  std::vector<int> perm(kTiles);
  for (int i = 0; i < kTiles; ++i) perm[i] = (i * 7 + 3) % kTiles;
  random.script(vb::drawsFor(perm, kTiles));
  enterAsTheMenuDoes();
  const mahjongg::PoolKinds figmah = mahjongg::poolKinds();
  for (int i = 0; i < kTiles; ++i) {
    EXPECT_EQ(m().mismah[i], perm[i]);
    EXPECT_EQ(m().tipmah[i + 1], figmah[perm[i]]);
    EXPECT_EQ(tile(i + 1).picture(), m().PICMAH[perm[i]]);
  }
}

TEST_F(MahjonggTest, ButtonsHaveTheHandFromStartUpAndTilesFromTheFirstDeal) {
  for (const vb::CommandButton* b : {&m().ELPEDMAH, &m().CERPEDMAH, &m().ALTRAPARTITAMAH, &m().Command17}) {
    EXPECT_TRUE(b->customPointer());
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand);
  }
  EXPECT_FALSE(tile(1).customPointer());
  enter();
  EXPECT_TRUE(tile(1).customPointer());
  EXPECT_TRUE(tile(120).customPointer());
}

// Each legend row shows the face of its kind, left of the counter of that kind.
TEST_F(MahjonggTest, EachLegendRowShowsItsKindBesideItsCounter) {
  std::vector<const vb::Image*> images{&m().ImAH};
  for (int j = 0; j <= 28; ++j) images.push_back(&m().IImAH[j]);
  std::vector<int> rows(kKinds, 0);
  for (const vb::Image* image : images) {
    int kind = 0;
    while (kind < kKinds && image->picture() != Mahjongg::facePicture(kind)) ++kind;
    ASSERT_LT(kind, kKinds) << image->picture().toStdString();
    SCOPED_TRACE(kind);
    ++rows[kind];
    const vb::Label& counter = m().labmah[kind];
    EXPECT_EQ(image->left(), 360);
    EXPECT_EQ(image->top(), kind == 6 ? 1730 : 270 + 240 * kind);
    EXPECT_EQ(counter.left(), 720);
    EXPECT_EQ(counter.top(), 240 + 240 * kind);
    // the image lies within its counter's row
    EXPECT_GE(image->top(), counter.top());
    EXPECT_LE(image->top() + image->height(), counter.top() + counter.height());
  }
  for (int kind = 0; kind < kKinds; ++kind) EXPECT_EQ(rows[kind], 1) << kind;
}

TEST_F(MahjonggTest, ANewDealInMidGameStartsAfresh) {
  const std::vector<std::pair<const char*, std::function<void()>>> states = {
      {"one tile selected", [&] { clickTile(1); }},
      {"two tiles selected",
       [&] {
         clickTile(1);
         clickTile(9);
       }},
      {"hint shown",
       [&] {
         clickTile(1);
         m().CERPEDMAH_MouseDown(1, 0, 0, 0);  // the release never came
       }},
      {"pairs removed",
       [&] {
         removePair(1, 8);
         removePair(2, 7);
         removePair(81, 84);
         clickTile(9);
       }},
  };
  for (const auto& [what, reach] : states) {
    SCOPED_TRACE(what);
    enter();
    reach();
    EXPECT_TRUE(m().cmah > 0 || !tile(1).visible());
    ui::click(m().ALTRAPARTITAMAH);
    EXPECT_TRUE(m().Frame7.visible());
    expectFreshGame();
    ui::click(m().Command17);
  }
}

TEST_F(MahjonggTest, ExitAndANewEntryDealAfresh) {
  Layout second = clearableLayout();
  std::swap(second[1], second[81]);  // kinds 1 and 0 change places
  enter();
  removePair(1, 8);
  clickTile(81);
  ui::click(m().Command17);
  EXPECT_FALSE(m().Frame7.visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(tile(1).visible());  // the board stays as it was while away

  enter(second);
  expectFreshGame();
  for (int k = 1; k <= kTiles; ++k) EXPECT_EQ(m().tipmah[k], second[k]) << k;
}

TEST_F(MahjonggTest, AClickAtAnUpperTileNeverReachesTheLowerTileBeneath) {
  enter();
  for (int k = 81; k <= kTiles; ++k) {
    const int row = (k - 81) / 4, beneath = 1 + 8 * row + (k - 81) % 4 + 2;
    EXPECT_EQ(placeOf(k), placeOf(beneath));
    EXPECT_EQ(ui::widgetAt(*window, placeOf(beneath)), tile(k).widget()) << k;
  }
  // Upper tile 81 lies over lower tile 3: a click there takes the upper tile.
  ui::clickAt(*window, placeOf(3));
  EXPECT_EQ(tile(81).backColor(), kRed);
  EXPECT_EQ(tile(3).backColor(), kLower);
  ui::clickAt(*window, placeOf(3));
  EXPECT_EQ(tile(81).backColor(), kUpper);

  // Once the upper pair is gone the lower tile is reached, and it follows its row rule.
  removePair(81, 84);
  ASSERT_EQ(ui::widgetAt(*window, placeOf(3)), tile(3).widget());
  ui::clickAt(*window, placeOf(3));
  EXPECT_EQ(tile(3).backColor(), kLower);
  EXPECT_EQ(m().cmah, 0);
  removePair(1, 8);
  removePair(2, 7);
  ui::clickAt(*window, placeOf(3));
  EXPECT_EQ(tile(3).backColor(), kRed);
  EXPECT_EQ(m().cmah, 1);
}

TEST_F(MahjonggTest, NoTileCanBeActivatedFromTheKeyboard) {
  enter();
  for (int k = 1; k <= kTiles; ++k) EXPECT_EQ(tile(k).widget()->focusPolicy(), Qt::NoFocus) << k;
  // Lower tile 3 lies under upper tile 81; lower tile 1 is free.
  for (int k : {3, 1}) {
    QTest::keyClick(tile(k).widget(), Qt::Key_Space);
    QTest::keyClick(tile(k).widget(), Qt::Key_Return);
  }
  EXPECT_EQ(m().cmah, 0);
  EXPECT_EQ(tile(3).backColor(), kLower);
  EXPECT_EQ(tile(1).backColor(), kLower);
}

TEST_F(MahjonggTest, OnlyFreeIdleTilesAreSelected) {
  enter();
  clickTile(2);   // lower column 1, both neighbours present
  clickTile(82);  // upper column 1
  EXPECT_EQ(tile(2).backColor(), kLower);
  EXPECT_EQ(tile(82).backColor(), kUpper);
  expectSelection({}, -1);

  // A right click is no click.
  ui::click(tile(1), Qt::RightButton);
  EXPECT_EQ(m().cmah, 0);

  // Select, deselect, select again: one action per click.
  for (int round = 0; round < 2; ++round) {
    clickTile(84);
    expectSelection({84}, 0);
    clickTile(84);
    EXPECT_EQ(tile(84).backColor(), kUpper);
    expectSelection({}, -1);
  }
}

TEST_F(MahjonggTest, SelectingTwoThenDeselectingTheFirstMovesTheMark) {
  enter();
  clickTile(1);  // kind 1
  clickTile(9);  // kind 4
  expectSelection({1, 9}, 1);

  clickTile(1);
  EXPECT_EQ(tile(1).backColor(), kLower);
  expectSelection({9}, 4);

  // The remaining tile is now the first: deselecting it clears the mark.
  clickTile(9);
  expectSelection({}, -1);
}

TEST_F(MahjonggTest, SelectingTwoThenDeselectingTheSecondKeepsTheMark) {
  enter();
  clickTile(1);  // kind 1
  clickTile(9);  // kind 4
  clickTile(9);
  EXPECT_EQ(tile(9).backColor(), kLower);
  expectSelection({1}, 1);

  // A new second tile takes the place of the one let go.
  clickTile(16);
  expectSelection({1, 16}, 1);
}

TEST_F(MahjonggTest, AThirdFreeTileIsIgnored) {
  enter();
  clickTile(1);
  clickTile(9);
  clickTile(16);
  clickTile(85);
  EXPECT_EQ(tile(16).backColor(), kLower);
  EXPECT_EQ(tile(85).backColor(), kUpper);
  expectSelection({1, 9}, 1);
}

TEST_F(MahjonggTest, APairOfOneKindIsRemovedAndItsCounterFalls) {
  enter();
  removePair(1, 8);  // kind 1
  EXPECT_FALSE(tile(1).visible());
  EXPECT_FALSE(tile(8).visible());
  EXPECT_EQ(m().labmah[1].caption(), "2");
  EXPECT_TRUE(m().labmah[1].visible());
  EXPECT_TRUE(plain(1));
  EXPECT_EQ(m().cmah, 0);
  EXPECT_FALSE(m().ELPEDMAH.enabled());
  EXPECT_FALSE(m().CERPEDMAH.enabled());

  // Their neighbours are now free; the second pair empties the kind.
  removePair(2, 7);
  EXPECT_FALSE(tile(2).visible());
  EXPECT_FALSE(tile(7).visible());
  EXPECT_EQ(m().labmah[1].caption(), "0");
  EXPECT_FALSE(m().labmah[1].visible());
  for (int kind = 0; kind < kKinds; ++kind)
    if (kind != 1) EXPECT_EQ(m().labmah[kind].caption(), "4") << kind;
}

TEST_F(MahjonggTest, TwoKindsAreRejectedAndReturnToTheirLayers) {
  enter();
  clickTile(81);  // kind 0, upper
  clickTile(1);   // kind 1, lower
  ui::click(m().ELPEDMAH);
  EXPECT_TRUE(tile(81).visible());
  EXPECT_TRUE(tile(1).visible());
  EXPECT_EQ(tile(81).backColor(), kUpper);
  EXPECT_EQ(tile(1).backColor(), kLower);
  EXPECT_EQ(markedCount(), 0);
  EXPECT_EQ(m().labmah[0].caption(), "4");
  EXPECT_EQ(m().labmah[1].caption(), "4");
  EXPECT_EQ(m().cmah, 0);
  EXPECT_FALSE(m().ELPEDMAH.enabled());
  EXPECT_FALSE(m().CERPEDMAH.enabled());

  // Both can be selected again at once.
  clickTile(1);
  EXPECT_EQ(m().cmah, 1);
}

TEST_F(MahjonggTest, TheHintPaintsTheOtherTilesOfTheKindWhileHeld) {
  struct Case {
    int selected;
    std::vector<int> others;
    Qt::MouseButton button;
  };
  const Case cases[] = {
      {1, {2, 7, 8}, Qt::LeftButton},       // lower kind 1
      {84, {81, 82, 83}, Qt::RightButton},  // upper kind 0, any mouse button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    enter();
    clickTile(c.selected);
    ui::press(m().CERPEDMAH, c.button);
    EXPECT_EQ(tile(c.selected).backColor(), kRed);
    for (int k = 1; k <= kTiles; ++k) {
      const bool other = std::find(c.others.begin(), c.others.end(), k) != c.others.end();
      if (k != c.selected) EXPECT_EQ(tile(k).backColor(), other ? kYellow : mahjongg::layerColour(k)) << k;
    }
    ui::release(m().CERPEDMAH, c.button);
    EXPECT_EQ(tile(c.selected).backColor(), kRed);
    for (int k = 1; k <= kTiles; ++k)
      if (k != c.selected) EXPECT_EQ(tile(k).backColor(), mahjongg::layerColour(k)) << k;
    EXPECT_EQ(m().cmah, 1);
    EXPECT_TRUE(marked(m().tipmah[c.selected]));
    ui::click(m().Command17);
  }
}

TEST_F(MahjonggTest, TheHintAlsoFindsTheLastPairOfAKind) {
  enter();
  removePair(1, 8);
  clickTile(2);  // kind 1, now free
  ui::press(m().CERPEDMAH);
  EXPECT_EQ(tile(7).backColor(), kYellow);
  ui::release(m().CERPEDMAH);
  EXPECT_EQ(tile(7).backColor(), kLower);
  EXPECT_EQ(tile(1).backColor(), kLower);  // removed tiles are restored too
  EXPECT_EQ(tile(8).backColor(), kLower);
}

TEST_F(MahjonggTest, ABoardIsPlayedToEmptyInTheWindow) {
  enter();
  for (int r = 0; r < 10; ++r) {
    const int up = 81 + 4 * r, low = 1 + 8 * r;
    const int pairs[6][2] = {{up, up + 3},       {up + 1, up + 2},   {low, low + 7},
                             {low + 1, low + 6}, {low + 2, low + 5}, {low + 3, low + 4}};
    for (const auto& pair : pairs) {
      SCOPED_TRACE(testing::Message() << pair[0] << " and " << pair[1]);
      removePair(pair[0], pair[1]);
      ASSERT_FALSE(tile(pair[0]).visible());
      ASSERT_FALSE(tile(pair[1]).visible());
    }
  }
  for (int k = 1; k <= kTiles; ++k) EXPECT_FALSE(tile(k).visible()) << k;
  for (int kind = 0; kind < kKinds; ++kind) {
    EXPECT_FALSE(m().labmah[kind].visible()) << kind;
    EXPECT_EQ(m().labmah[kind].caption(), "0") << kind;
  }
  ui::click(m().ALTRAPARTITAMAH);
  expectFreshGame();
  for (int kind = 0; kind < kKinds; ++kind) EXPECT_NE(ui::shown(m().labmah[kind]), nullptr) << kind;
  EXPECT_NE(ui::shown(tile(3)), nullptr);
  // the tiles come back in their layers: the upper ones still over the lower ones
  for (int k = 81; k <= kTiles; ++k) EXPECT_EQ(ui::widgetAt(*window, placeOf(k)), tile(k).widget()) << k;
}

TEST(MahjonggPictures, FacesHaveTheirSizesAndAreAllDifferent) {
  std::vector<QImage> faces;
  for (int kind = 0; kind < kKinds; ++kind) {
    const QImage face = vb::pixmapOf(Mahjongg::facePicture(kind)).toImage();
    ASSERT_FALSE(face.isNull()) << kind;
    EXPECT_EQ(face.size(), kind == 10 ? QSize(32, 21) : QSize(32, 20)) << kind;
    for (std::size_t other = 0; other < faces.size(); ++other) EXPECT_NE(face, faces[other]) << kind << " and " << other;
    faces.push_back(face);
  }
  EXPECT_EQ(vb::pixmapOf(QStringLiteral(":/mahjongg/elpedmah.png")).size(), QSize(117, 13));
  EXPECT_EQ(vb::pixmapOf(QStringLiteral(":/mahjongg/cerpedmah.png")).size(), QSize(108, 13));
}

}  // namespace
