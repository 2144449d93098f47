// The player's plays through the real table, the line of play with its scroll bar,
// and the clicks that play nothing.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "domino/table.h"

using namespace dominotest;
using domino::End;
using domino::kCentre;
using domino::kTiles;

namespace {

class DominoPlays : public DominoTest {
 protected:
  // Exactly the open values red in the player's column of the legend.
  void expectOpenValuesRed() {
    for (int v = 0; v < 7; ++v) {
      const bool open = v == g().a0 || v == g().b0;
      EXPECT_EQ(d().peddom[v].backColor(), open ? 0x000000FFu : 0x00FFFFFFu) << v;
      EXPECT_EQ(d().peddom[v].foreColor(), open ? 0x00FFFFFFu : 0x00000000u) << v;
    }
  }

  // The picture of a tile (a | b) as it shows on the table.
  vb::Picture tilePicture(int a, int b) {
    return d().dominob[std::size_t(a <= b ? domino::tileNumber(a, b) : domino::tileNumber(b, a) + kTiles)];
  }

  // Scroll bar geometry, in its widget's pixels.
  QScrollBar* bar() { return static_cast<QScrollBar*>(d().HScrolldom.widget()); }
  QRect part(QStyle::SubControl sc) {
    QStyleOptionSlider opt;
    opt.initFrom(bar());
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar()->minimum();
    opt.maximum = bar()->maximum();
    opt.sliderPosition = bar()->sliderPosition();
    opt.sliderValue = bar()->value();
    opt.singleStep = bar()->singleStep();
    opt.pageStep = bar()->pageStep();
    opt.upsideDown = bar()->invertedAppearance();
    return bar()->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar());
  }
};

TEST_F(DominoPlays, ThePlayersPlaysAtEitherEnd) {
  struct Row {
    const char* what;
    const char* deal;  // the tile played is in slot 1
    bool left;         // sx, else dx
    int a, b;          // the tile as it shows at the end
    int a0, b0;        // the open values after the play
  };
  const Row rows[] = {
      {"(2,5) sx on 5: as dealt", "56 | 25 44", true, 2, 5, 2, 6},  {"(2,5) sx on 2: reversed", "23 | 25 44", true, 5, 2, 5, 3},
      {"(2,5) dx on 2: as dealt", "12 | 25 44", false, 2, 5, 1, 5}, {"(2,5) dx on 5: reversed", "15 | 25 44", false, 5, 2, 1, 2},
      {"(4,4) sx on 4: as dealt", "46 | 44 25", true, 4, 4, 4, 6},  {"(4,4) dx on 4: as dealt", "24 | 44 25", false, 4, 4, 2, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    newMatch(r.deal);
    r.left ? sx(1) : dx(1);
    EXPECT_EQ(g().a0, r.a0);
    EXPECT_EQ(g().b0, r.b0);
    EXPECT_EQ(g().Wxx, 1);
    EXPECT_EQ((r.left ? d().wwwdom2 : d().wwwdom).picture(), tilePicture(r.a, r.b));
    EXPECT_EQ((r.left ? d().wwwdom : d().wwwdom2).picture(), d().blank);
    EXPECT_EQ(d().VISUAL.picture(), d().dominob[std::size_t(g().mazzodom[0])]);  // the opening tile, now inside
    expectLine();
    EXPECT_EQ(line().size(), 2u);
    // the tile leaves the hand with its buttons; the turn goes to the computer
    EXPECT_FALSE(d().domin[1].visible());
    EXPECT_EQ(ui::shown(d().LEF[1]), nullptr);
    EXPECT_EQ(ui::shown(d().RIGHT[1]), nullptr);
    EXPECT_EQ(turn(), (Turn{r.left ? domino::kLaid : domino::kGrey, r.left ? domino::kGrey : domino::kLaid, domino::kIdle, false,
                            true, false}));
    expectOpenValuesRed();
    EXPECT_EQ(d().domcont1.caption(), "13");
  }
}

TEST_F(DominoPlays, ATileForOneEndOnlyAndATileHoldingBothOpenValues) {
  // The player lays (1,4) at the right, leaving 3 and 1 open; the computer holds no 3
  // and no 1 and passes, and the player holds (1,3).
  const char* deal = "34 | 14 13 01 11 12 15 16 03 23 33 35 36 00 02";
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "sx" : "dx");
    newMatch(deal);
    sx(1);  // (1,4) does not fit the left end
    EXPECT_EQ(g().Wxx, 0);
    EXPECT_TRUE(d().domin[1].visible());
    EXPECT_FALSE(d().Commdomban.enabled());
    EXPECT_EQ(d().domcont1.caption(), "14");  // recounted all the same
    dx(1);
    EXPECT_EQ(d().wwwdom.picture(), tilePicture(4, 1));
    EXPECT_EQ(g().b0, 1);
    EXPECT_EQ(computerMove(), "C-");
    EXPECT_EQ(turn(), (Turn{domino::kPassed, domino::kPassed, domino::kPlayable, false, false, false}));
    ASSERT_EQ(g().a0, 3);
    ASSERT_EQ(g().b0, 1);
    // (1,3) plays as dealt at either end
    left ? sx(2) : dx(2);
    EXPECT_EQ((left ? d().wwwdom2 : d().wwwdom).picture(), tilePicture(1, 3));
    EXPECT_EQ(g().a0, left ? 1 : 3);
    EXPECT_EQ(g().b0, left ? 1 : 3);
    EXPECT_EQ(turn(), (Turn{left ? domino::kLaid : domino::kGrey, left ? domino::kGrey : domino::kLaid, domino::kIdle, false,
                            true, false}));
    expectOpenValuesRed();
    expectLine();
  }
}

TEST_F(DominoPlays, ClicksOutsideThePlayersTurnPlayNothing) {
  // the opening (0,0); the player holds (0,1) and (0,2), the computer nothing with 0, 1 or 2
  newMatch("00 | 01 02 03 04 05 06 11 12 13 14 15 16 22 23");
  sx(1);
  ASSERT_EQ(g().Wxx, 1);
  const auto before = line();
  sx(2);  // the computer's turn
  dx(2);
  EXPECT_EQ(g().Wxx, 1);
  EXPECT_EQ(line(), before);
  EXPECT_TRUE(d().domin[2].visible());
  EXPECT_EQ(d().domcont1.caption(), "13");
  EXPECT_TRUE(d().Commdomban.enabled());

  // a game that ends with the player's buttons still shown: the computer goes out
  newMatch("44 | 36 23 11 13 26 34 56 55 66 15 16 25 33 22 | 06 45 03 46 04 35 01 02 12 24 05 14 00");
  EXPECT_EQ(playGame(), "s6 C P C P C P C d3 C P C s2 C s1 C d5 C P C d7 C s8 C s4 C");
  ASSERT_EQ(d().NUOVAPARDOM.caption(), "HAI PERSO");
  const auto over = line();
  const auto legend = d().peddom[0].caption();
  for (int k = 1; k <= 14; ++k) {
    if (!ui::shown(d().LEF[k])) continue;
    sx(k);
    dx(k);
  }
  EXPECT_EQ(line(), over);
  EXPECT_EQ(g().Wxx, 8);
  EXPECT_EQ(d().peddom[0].caption(), legend);
  EXPECT_FALSE(d().Commdomban.enabled());
  const Turn ended = turn();
  const int won = g().TCOM, points = g().COM1;
  d().Commdomban_Click();  // even if it were pressed, the game is over
  EXPECT_EQ(g().W2, 14);
  EXPECT_EQ(line(), over);
  EXPECT_EQ(turn(), ended);
  EXPECT_EQ(g().TCOM, won);
  EXPECT_EQ(g().COM1, points);
  EXPECT_EQ(d().NUOVAPARDOM.caption(), "HAI PERSO");
}

TEST_F(DominoPlays, TheLineGrowsAtBothEndsAndTheScrollBarReachesEveryInnerTile) {
  // a whole game: after every move the range, the view and the end pictures agree
  newMatch("35 | 33 14 23 01 04 26 03 55 24 00 02 13 36 05 | 11 34 66 56 22 46 44 06 16 25 45 12 15");
  int shownBefore = 0;
  while (!d().NUOVAPARDOM.visible()) {
    playerMove();
    expectLine();
    if (!d().NUOVAPARDOM.visible()) computerMove();
    expectLine();
    // the view never moves by itself during a game
    EXPECT_EQ(d().HScrolldom.value(), kCentre);
    ++shownBefore;
  }
  EXPECT_EQ(d().NUOVAPARDOM.caption(), "HAI VINTO");
  EXPECT_EQ(int(line().size()), 1 + 14 + 9);
  // the line: each tile's right half meets the next one's left half
  const auto tiles = line();
  for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_EQ(tiles[i - 1].right, tiles[i].left) << i;
  EXPECT_EQ(tiles.front().left, g().a0);
  EXPECT_EQ(tiles.back().right, g().b0);

  // the arrows and the track move the view one position at a time
  ASSERT_NE(ui::shown(d().HScrolldom), nullptr);
  const int lo = d().HScrolldom.minimum(), hi = d().HScrolldom.maximum();
  ASSERT_LT(lo, kCentre);
  ASSERT_GT(hi, kCentre);
  const QRect left = part(QStyle::SC_ScrollBarSubLine), right = part(QStyle::SC_ScrollBarAddLine);
  for (int v = kCentre; v > lo; --v) {
    QTest::mouseClick(bar(), Qt::LeftButton, {}, left.center());
    EXPECT_EQ(d().HScrolldom.value(), v - 1);
    expectLine();
  }
  QTest::mouseClick(bar(), Qt::LeftButton, {}, left.center());  // already at the minimum
  EXPECT_EQ(d().HScrolldom.value(), lo);
  QTest::mouseClick(bar(), Qt::LeftButton, {}, right.center());
  EXPECT_EQ(d().HScrolldom.value(), lo + 1);
  QTest::mouseClick(bar(), Qt::LeftButton, {}, part(QStyle::SC_ScrollBarAddPage).center());
  EXPECT_EQ(d().HScrolldom.value(), lo + 2);
  expectLine();

  // a drag: the view waits for the thumb to be let go
  const vb::Picture before = d().VISUAL.picture();
  const int from = d().HScrolldom.value();
  const QPoint thumb = part(QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar(), Qt::LeftButton, {}, thumb);
  QTest::mouseMove(bar(), right.center() - QPoint(right.width(), 0));
  EXPECT_EQ(d().HScrolldom.value(), from);
  EXPECT_EQ(d().VISUAL.picture(), before);
  QTest::mouseRelease(bar(), Qt::LeftButton, {}, right.center() - QPoint(right.width(), 0));
  EXPECT_GT(d().HScrolldom.value(), from);
  expectLine();

  // the next deal brings the view back to the opening tile at 30
  ASSERT_NE(d().HScrolldom.value(), kCentre);
  random.script(drawsOf("26"));
  ui::click(d().NUOVAPARDOM);
  EXPECT_EQ(d().HScrolldom.minimum(), kCentre);
  EXPECT_EQ(d().HScrolldom.maximum(), kCentre);
  EXPECT_EQ(d().HScrolldom.value(), kCentre);
  EXPECT_EQ(d().VISUAL.picture(), tilePicture(2, 6));
  EXPECT_EQ(d().wwwdom.picture(), d().blank);
  EXPECT_EQ(d().wwwdom2.picture(), d().blank);
  expectLine();
}

}  // namespace
