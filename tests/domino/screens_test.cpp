// Domino's two screens as designed, the pictures, the deal made at start-up, the
// cursors, and the buttons between the options screen, the table and the menu.

#include <QImage>
#include <QSet>

#include "domino/table.h"

using namespace dominotest;
using domino::kTiles;

namespace {

// Sentinel colour: expectLooks skips the back or fore comparison for a row that carries it, so
// rows can check geometry alone.
constexpr vb::Colour kNone = 0xFFFFFFFF;  // a colour the row does not check

// One expected control: its rectangle is always checked, while colours equal to kNone, a font with
// an empty name and a null caption are left unchecked.
struct Look {
  const vb::Control* control;
  const char* name;
  vb::Rect rect;
  vb::Colour back, fore;
  vb::Font font;
  const char* caption;
};

// Each row runs under its own trace, so a failure names the control; all four sides of the
// rectangle are compared before the optional fields.
void expectLooks(const std::vector<Look>& looks) {
  for (const Look& l : looks) {
    SCOPED_TRACE(l.name);
    const vb::Control& c = *l.control;
    EXPECT_EQ(c.left(), l.rect.left);
    EXPECT_EQ(c.top(), l.rect.top);
    EXPECT_EQ(c.width(), l.rect.width);
    EXPECT_EQ(c.height(), l.rect.height);
    if (l.back != kNone) EXPECT_EQ(c.backColor(), l.back);
    if (l.fore != kNone) EXPECT_EQ(c.foreColor(), l.fore);
    if (!l.font.name.isEmpty()) EXPECT_EQ(c.font(), l.font);
    if (l.caption) EXPECT_EQ(c.caption(), QString::fromLatin1(l.caption));
  }
}

// kAny has an empty name, which is what makes expectLooks skip the font check for a row.
const vb::Font kSmallBold{"MS Sans Serif", 8.25, true}, kBold{"MS Sans Serif", 9.75, true},
    kLargeBold{"MS Sans Serif", 13.5, true}, kHeavy{"Arial Black", 12, true}, kAny{"", 0, false};

// Converting to RGB32 lets pixels from PNG resources and generated pictures be compared the same
// way; callers still mask with 0xFFFFFF to drop the alpha byte.
QImage image(const vb::Picture& p) { return QImage(p).convertToFormat(QImage::Format_RGB32); }

// Whether the part of `big` at (x, y) is exactly `small`.
bool holds(const QImage& big, const QImage& small, int x, int y) {
  // The caller must keep the whole of `small` inside `big` at (x, y); an empty `small` matches
  // anywhere and returns true.
  for (int j = 0; j < small.height(); ++j)
    for (int i = 0; i < small.width(); ++i)
      if (big.pixel(x + i, y + j) != small.pixel(i, j)) return false;
  return true;
}

// No helpers of its own: every test here reads the screens as the base fixture builds them.
class DominoScreens : public DominoTest {};

TEST_F(DominoScreens, TheOptionsScreenLooksAsDesigned) {
  EXPECT_EQ(d().FRAME5.backColor(), 0x0000FF00u);
  EXPECT_EQ(d().FRAME5.width(), 12135);
  EXPECT_EQ(d().FRAME5.height(), 8775);
  expectLooks({
      {&d().DOMETIC, "DOMETIC", {0, 0, 12120, 375}, 0x00FF0000, 0x00FFFFFF, kHeavy, "DOMINO"},
      {&d().domgi, "domgi", {2520, 1200, 7215, 375}, 0x000000FF, 0x0000FFFF, kLargeBold, "OPZIONI DI GIOCO"},
      {&d().pundom, "pundom", {2520, 1560, 3615, 3255}, 0x00C0FFFF, kNone, kSmallBold, "PUNTEGGIO"},
      {&d().Opdom1, "Opdom1", {360, 600, 2415, 735}, 0x000080FF, 0x00000000, kBold, "Per partita"},
      {&d().Opdom2, "Opdom2", {360, 1560, 2415, 735}, 0x000080FF, 0x00000000, kBold, "Per pedina"},
      {&d().difdom, "difdom", {6120, 1560, 3615, 3255}, 0x0080C0FF, kNone, kSmallBold, "LIVELLO DI DIFFICOLTA'"},
      {&d().Opdom3, "Opdom3", {240, 600, 2415, 735}, 0x0000FFFF, kNone, kBold, "Principiante"},
      {&d().Opdom4, "Opdom4", {240, 1560, 2415, 735}, 0x0000FFFF, kNone, kBold, "Esperto"},
      {&d().giocodom, "giocodom", {4080, 5520, 3855, 615}, 0x0000FFFF, kNone, kHeavy, "GIOCO"},
      {&d().MENUDOM, "MENUDOM", {4080, 6120, 3855, 615}, 0x00FF00FF, kNone, kHeavy, "MENU'"},
  });
  // The option buttons sit inside their frames, so each frame forms its own group of choices.
  EXPECT_EQ(d().Opdom1.parent(), &d().pundom);
  EXPECT_EQ(d().Opdom4.parent(), &d().difdom);
  // At start-up each group has exactly one choice set: Per partita in scoring, Esperto in level.
  EXPECT_TRUE(d().Opdom1.value());
  EXPECT_FALSE(d().Opdom2.value());
  EXPECT_FALSE(d().Opdom3.value());
  EXPECT_TRUE(d().Opdom4.value());
  for (const vb::Label* l : {&d().DOMETIC, &d().domgi}) EXPECT_EQ(l->alignment(), vb::Align::Center);

  // each group chooses one
  openOptions();
  // A click in each group must clear the other button of that same group and leave the other group
  // alone, as the next four checks show.
  ui::click(d().Opdom2);
  ui::click(d().Opdom3);
  EXPECT_FALSE(d().Opdom1.value());
  EXPECT_TRUE(d().Opdom2.value());
  EXPECT_TRUE(d().Opdom3.value());
  EXPECT_FALSE(d().Opdom4.value());
  // scoring() and level() follow the clicked buttons, not the designed defaults.
  EXPECT_EQ(d().scoring(), domino::Scoring::PerPedina);
  EXPECT_EQ(d().level(), domino::Level::Principiante);
}

TEST_F(DominoScreens, TheTableLooksAsDesigned) {
  EXPECT_EQ(d().Frame5BIS.backColor(), 0x00C0C000u);
  EXPECT_EQ(d().Frame5BIS.width(), 12455);
  EXPECT_EQ(d().Frame5BIS.height(), 8655);
  std::vector<Look> looks = {
      {&d().wwwdom2, "wwwdom2", {3240, 2880, 1380, 780}, kNone, kNone, kAny, nullptr},
      {&d().VISUAL, "VISUAL", {5280, 2880, 1380, 780}, kNone, kNone, kAny, nullptr},
      {&d().wwwdom, "wwwdom", {7320, 2880, 1380, 780}, kNone, kNone, kAny, nullptr},
      {&d().HScrolldom, "HScrolldom", {5040, 3960, 1815, 375}, kNone, kNone, kAny, nullptr},
      {&d().lesx, "lesx", {2880, 2520, 2055, 2295}, kNone, kNone, kAny, nullptr},
      {&d().lecen, "lecen", {4920, 2520, 2055, 2295}, kNone, kNone, kAny, nullptr},
      {&d().ledx, "ledx", {6960, 2520, 2055, 2295}, kNone, kNone, kAny, nullptr},
      {&d().NUOVAPARDOM, "NUOVAPARDOM", {9480, 2640, 2295, 495}, 0x00FF00FF, kNone, kSmallBold, "NUOVA PARTITA"},
      {&d().FINEDOM, "FINEDOM", {9480, 3120, 2295, 495}, 0x0080FFFF, kNone, kLargeBold, "FINE"},
      {&d().passadomban, "passadomban", {9480, 3600, 2295, 495}, 0x000000FF, kNone, kAny, ""},
      {&d().Commdomban, "Commdomban", {9480, 4080, 2295, 495}, 0x000080FF, kNone, kAny, ""},
      {&d().tabdom, "tabdom", {4320, 360, 3435, 1215}, kNone, kNone, kAny, nullptr},
      {&d().domcont2, "domcont2", {1800, 405, 375, 255}, 0x000000FF, 0x00FFFFFF, kBold, nullptr},
      {&d().domcont1, "domcont1", {1800, 840, 375, 255}, 0x000000FF, 0x00FFFFFF, kBold, nullptr},
      {&d().scoredom2, "scoredom2", {2640, 405, 615, 255}, 0x00FF0000, 0x0000FFFF, kBold, nullptr},
      {&d().scoredom1, "scoredom1", {2640, 840, 615, 255}, 0x00FF0000, 0x0000FFFF, kBold, nullptr},
      {&d().bandom, "bandom", {240, 2520, 2295, 2295}, 0x00FFFFC0, kNone, kAny, nullptr},
  };
  // Two rows of seven tiles, with x stepping by 1680: for k = 9, x = 240 + 1680 * 1 = 1920 and y =
  // 6960, so LEF is at (2160, 7800) and RIGHT at (2640, 7800).
  for (int k = 1; k <= 14; ++k) {
    const int x = 240 + 1680 * ((k - 1) % 7), y = k <= 7 ? 5520 : 6960;
    looks.push_back({&d().domin[k], "domin", {x, y, 1380, 780}, kNone, kNone, kAny, nullptr});
    looks.push_back({&d().LEF[k], "LEF", {x + 240, y + 840, 495, 315}, kNone, kNone, kSmallBold, "sx"});
    looks.push_back({&d().RIGHT[k], "RIGHT", {x + 720, y + 840, 495, 315}, kNone, kNone, kSmallBold, "dx"});
  }
  // The flags are listed in value order, so flags[v] sits beside the legend row of value v.
  const vb::Image* flags[] = {&d().spagnadom, &d().brasiledom,    &d().giapponedom, &d().usadom,
                              &d().sveziadom, &d().portogallodom, &d().danimarcadom};
  // Row v is 240 apart from the one above: for v = 3 the flag is at y = 990 and both labels at y =
  // 960; peddom[v] is the player's column, peddom[7 + v] the computer's, whose fore colour 0 is
  // checked because it is not kNone.
  for (int v = 0; v < 7; ++v) {
    looks.push_back({flags[v], "flag", {360, 270 + 240 * v, 300, 195}, kNone, kNone, kAny, nullptr});
    looks.push_back({&d().peddom[v], "peddom", {720, 240 + 240 * v, 615, 255}, kNone, kNone, kBold, nullptr});
    looks.push_back({&d().peddom[7 + v], "peddom", {1320, 240 + 240 * v, 615, 255}, 0x00FFFFFF, 0, kBold, nullptr});
  }
  expectLooks(looks);

  // The three end frames are drawn only as borders, so the pictures beneath show through.
  for (const vb::Shape* s : {&d().lesx, &d().lecen, &d().ledx}) {
    EXPECT_EQ(s->borderWidth(), 5);
    EXPECT_EQ(s->borderColor(), 0x00808080u);
    EXPECT_FALSE(s->opaque());
  }
  // The tile counters and scores are children of tabdom, so their positions above are relative to
  // it.
  for (const vb::Label* l : {&d().domcont1, &d().domcont2, &d().scoredom1, &d().scoredom2}) {
    EXPECT_EQ(l->parent(), &d().tabdom);
    EXPECT_EQ(l->borderStyle(), 1);
    EXPECT_EQ(l->alignment(), vb::Align::Center);
  }
  // All fourteen legend labels, both columns, live inside bandom.
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(d().peddom[i].parent(), &d().bandom);
    EXPECT_EQ(d().peddom[i].borderStyle(), 1);
    EXPECT_EQ(d().peddom[i].alignment(), vb::Align::Center);
  }
  // Both steps are 1, so an arrow click and a track click each move the view by one position.
  EXPECT_EQ(d().HScrolldom.smallChange(), 1);
  EXPECT_EQ(d().HScrolldom.largeChange(), 1);
  EXPECT_EQ(d().spagnadom.picture(), ":/domino/spagna.png");
  EXPECT_EQ(d().danimarcadom.picture(), ":/domino/danimarca.png");
  EXPECT_EQ(d().tabdom.picture(), ":/domino/tabdom.png");
  EXPECT_EQ(d().passadomban.picture(), ":/domino/passa.png");
  EXPECT_EQ(d().Commdomban.picture(), ":/domino/scelta.png");

  // on screen: a tile shows whole in its box, and the end frames lie beneath the pictures
  play();
  for (const vb::PictureBox* box : {&d().domin[1], &d().wwwdom2, &d().VISUAL, &d().wwwdom}) {
    ASSERT_NE(ui::shown(*box), nullptr);
    // 92 by 52 is the size of every tile picture, so with no border the whole picture fits its box
    // exactly.
    EXPECT_EQ(box->widget()->size(), QSize(92, 52));
    EXPECT_EQ(box->borderStyle(), 0);
  }
  // (2, 50) lies inside lesx's area near its left edge; the widget found there must be something
  // else, because the frame lets clicks fall through.
  const QPoint onFrame = d().lesx.widget()->mapTo(window.get(), QPoint(2, 50));
  EXPECT_NE(ui::widgetAt(*window, onFrame), d().lesx.widget());  // takes no click
  // A point on the left end picture reaches wwwdom2 even though lesx overlaps it.
  const QPoint onTile = d().wwwdom2.widget()->mapTo(window.get(), QPoint(10, 10));
  EXPECT_EQ(ui::widgetAt(*window, onTile), d().wwwdom2.widget());
}

// Flags are read in value order, so flag[v] is the picture for value v.
TEST_F(DominoScreens, ThePicturesAreDrawnAsDescribed) {
  const char* flags[] = {"spagna", "brasile", "giappone", "usa", "svezia", "portogallo", "danimarca"};
  std::vector<QImage> flag;
  QSet<QRgb> middles;
  for (const char* name : flags) {
    const QImage f = image(QStringLiteral(":/domino/%1.png").arg(QLatin1String(name)));
    ASSERT_EQ(f.size(), QSize(32, 20)) << name;
    // Each flag has a black top row and a black rightmost column.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(f.pixel(x, 0) & 0xFFFFFF, 0u) << name;
    for (int y = 0; y < 20; ++y) EXPECT_EQ(f.pixel(31, y) & 0xFFFFFF, 0u) << name;
    flag.push_back(f);
  }
  // seven different flags
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b) EXPECT_NE(flag[std::size_t(a)], flag[std::size_t(b)]) << a << " " << b;
  // Japan: a red disc on white; Denmark: red with a white cross
  EXPECT_EQ(flag[2].pixel(3, 3) & 0xFFFFFF, 0xFFFFFFu);
  // The colour thresholds are loose so that the test does not depend on one exact shade of red.
  EXPECT_GT(qRed(flag[2].pixel(16, 10)), 150);
  EXPECT_LT(qGreen(flag[2].pixel(16, 10)), 60);
  for (QPoint p : {QPoint(5, 4), QPoint(25, 15)}) {
    EXPECT_GT(qRed(flag[6].pixel(p)), 150) << p.x() << "," << p.y();
    EXPECT_LT(qGreen(flag[6].pixel(p)), 60) << p.x() << "," << p.y();
  }
  for (QPoint p : {QPoint(12, 3), QPoint(25, 9)}) EXPECT_EQ(flag[6].pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();

  // Pictures 0 to 55 hold each of the 28 tiles in two orientations; pictureOf gives the value
  // drawn on each half.
  for (int n = 0; n < 56; ++n) {
    SCOPED_TRACE(n);
    const QImage tile = image(d().dominob[std::size_t(n)]);
    ASSERT_EQ(tile.size(), QSize(92, 52));
    const Tile v = domino::pictureOf(n);
    // A black divider runs down column 46 over the full height.
    for (int y = 0; y < 52; ++y) ASSERT_EQ(tile.pixel(46, y) & 0xFFFFFF, 0u);
    EXPECT_EQ(tile.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(tile.pixel(89, 49) & 0xFFFFFF, 0xFFFFFFu);
    // The left value's flag is drawn at (7, 13) and the right one's at (53, 13); both 32-wide
    // flags stay clear of the divider, since 7 + 32 = 39 and 53 + 32 = 85.
    EXPECT_TRUE(holds(tile, flag[std::size_t(v.left)], 7, 13));
    EXPECT_TRUE(holds(tile, flag[std::size_t(v.right)], 53, 13));
  }

  const QImage blank = image(d().blank);
  ASSERT_EQ(blank.size(), QSize(92, 52));
  // The blank has black corners and a black centre pixel at column 45.
  for (QPoint p : {QPoint(0, 0), QPoint(91, 0), QPoint(0, 51), QPoint(91, 51), QPoint(45, 25)})
    EXPECT_EQ(blank.pixel(p) & 0xFFFFFF, 0u) << p.x() << "," << p.y();
  // Column 46 is white at top and bottom, so the blank has no divider.
  for (QPoint p : {QPoint(46, 2), QPoint(46, 49), QPoint(10, 25), QPoint(80, 25)})
    EXPECT_EQ(blank.pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();  // no divider

  // The button pictures are checked only by size and top-left colour.
  const QImage passa = image(d().passadomban.picture()), scelta = image(d().Commdomban.picture());
  EXPECT_EQ(passa.size(), QSize(43, 13));
  EXPECT_EQ(passa.pixel(0, 0) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(scelta.size(), QSize(124, 14));
  EXPECT_EQ(scelta.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image(d().tabdom.picture()).size(), QSize(229, 81));
}

TEST_F(DominoScreens, AGameIsDealtAtStartUpAndTheCursorsAreGiven) {
  // the deal: a permutation of the 28 tiles, the hand's pictures, the opening tile alone
  QSet<int> tiles;
  // Slot 0 holds the opening tile and slots 1 to 14 the player's hand; 28 distinct entries prove
  // the deal is a permutation.
  for (int s = 0; s < kTiles; ++s) tiles.insert(g().mazzodom[std::size_t(s)]);
  EXPECT_EQ(tiles.size(), kTiles);
  for (int k = 1; k <= 14; ++k) {
    EXPECT_TRUE(d().domin[k].visible());
    EXPECT_EQ(d().domin[k].picture(), d().dominob[std::size_t(g().mazzodom[std::size_t(k)])]);
    // dominPicture(k + kTiles) is the reversed picture of slot k, offset by kTiles just as in
    // dominob.
    EXPECT_EQ(d().dominPicture(k + kTiles), d().dominob[std::size_t(g().mazzodom[std::size_t(k)] + kTiles)]);
  }
  // Before any play the range collapses to the single position 30, which shows the opening tile.
  EXPECT_EQ(d().HScrolldom.minimum(), 30);
  EXPECT_EQ(d().HScrolldom.maximum(), 30);
  EXPECT_EQ(d().HScrolldom.value(), 30);
  EXPECT_EQ(d().VISUAL.picture(), d().dominob[std::size_t(g().mazzodom[0])]);
  EXPECT_EQ(d().wwwdom.picture(), d().blank);
  EXPECT_EQ(d().wwwdom2.picture(), d().blank);
  EXPECT_FALSE(d().NUOVAPARDOM.visible());
  EXPECT_FALSE(d().Commdomban.enabled());
  // PASSA is on exactly when j2 is 0, which the DominoStartUp fixture uses for a hand that cannot
  // move.
  EXPECT_EQ(d().passadomban.enabled(), g().j2 == 0);
  EXPECT_EQ(d().scoredom1.caption(), "0");
  EXPECT_EQ(d().scoredom2.caption(), "0");
  // the deal leaves the counters to GIOCO
  EXPECT_EQ(d().domcont1.caption(), "");
  EXPECT_EQ(d().peddom[0].caption(), "");

  for (const vb::CommandButton* b :
       {&d().giocodom, &d().MENUDOM, &d().FINEDOM, &d().NUOVAPARDOM, &d().passadomban, &d().Commdomban}) {
    EXPECT_TRUE(b->customPointer());
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand);
  }
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(d().LEF[k].mouseIcon(), vb::Pointer::Hand);
    EXPECT_EQ(d().RIGHT[k].mouseIcon(), vb::Pointer::Hand);
    EXPECT_TRUE(d().RIGHT[k].customPointer());
  }
  // The scroll bar shows a grab pointer, unlike the hand pointer of the buttons.
  EXPECT_EQ(d().HScrolldom.mouseIcon(), vb::Pointer::Grab);
  EXPECT_TRUE(d().HScrolldom.customPointer());
  // The option buttons have a custom pointer, but it is the arrow.
  for (const vb::OptionButton* op : {&d().Opdom1, &d().Opdom2, &d().Opdom3, &d().Opdom4}) {
    EXPECT_TRUE(op->customPointer());
    EXPECT_EQ(op->mouseIcon(), vb::Pointer::Arrow);
  }
  // At start-up neither screen is visible.
  EXPECT_FALSE(d().FRAME5.visible());
  EXPECT_FALSE(d().Frame5BIS.visible());
}

class DominoStartUp : public DominoTest {
 protected:
  // The draws are scripted before the base SetUp runs, because the start-up deal is made inside
  // it.
  void SetUp() override {
    // the player cannot move: nothing in the hand holds 0 or 1
    random.script(drawsOf("01 | 22 23 24 25 26 33 34 35 36 44 45 46 55 56"));
    DominoTest::SetUp();
  }
};

TEST_F(DominoStartUp, ADealWithNothingToPlayEnablesPassaAndLeavesTheFramesGrey) {
  // The start-up deal used every scripted draw, so none is left over for the next deal.
  EXPECT_EQ(random.scriptLeft(), 0);
  // The opening (0, 1) leaves 0 and 1 open, and no tile in the hand holds either value.
  EXPECT_EQ(g().a0, 0);
  EXPECT_EQ(g().b0, 1);
  EXPECT_EQ(g().j2, 0);
  play();
  // Both frames grey, hand buttons idle, and only the fourth flag of Turn set.
  EXPECT_EQ(turn(), (Turn{domino::kGrey, domino::kGrey, domino::kIdle, true, false, false}));
  // the open values red in the legend, the others black on white
  for (int v = 0; v < 7; ++v) {
    // Only 0 and 1 are open, so only those rows of the player's column are coloured.
    EXPECT_EQ(d().peddom[v].backColor(), v <= 1 ? 0x000000FFu : 0x00FFFFFFu) << v;
    EXPECT_EQ(d().peddom[v].foreColor(), v <= 1 ? 0x00FFFFFFu : 0x00000000u) << v;
  }
  // no tile plays, at either end
  for (int k = 1; k <= 14; ++k) {
    // Every sx and dx is clicked, and Wxx staying at 0 shows none of them laid a tile.
    sx(k);
    dx(k);
  }
  EXPECT_EQ(g().Wxx, 0);
  EXPECT_EQ(turn(), (Turn{domino::kGrey, domino::kGrey, domino::kIdle, true, false, false}));
  // Passing moves the fourth flag to the fifth while the frames stay grey.
  pass();
  EXPECT_EQ(turn(), (Turn{domino::kGrey, domino::kGrey, domino::kIdle, false, true, false}));
}

TEST_F(DominoScreens, GiocoStartsAMatchOnThePendingDealAndMenuKeepsIt) {
  // A copy of the start-up deal, to show that GIOCO does not deal again.
  const auto dealt = g().mazzodom;
  openOptions();
  ui::click(d().MENUDOM);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(d().FRAME5.visible());
  // Set by hand so that GIOCO can be seen to clear it.
  g().THUM = 3;  // left from an earlier match
  openOptions();
  ui::click(d().giocodom);
  EXPECT_FALSE(d().FRAME5.visible());
  EXPECT_TRUE(d().Frame5BIS.visible());
  EXPECT_EQ(g().mazzodom, dealt);  // no new deal
  EXPECT_EQ(g().THUM, 0);
  EXPECT_EQ(d().scoredom1.caption(), "0");
  EXPECT_EQ(d().domcont1.caption(), "14");
  EXPECT_EQ(d().domcont2.caption(), "13");
  // Each tile adds one to each of its two values and a double adds one only, so the legend sums to
  // 2 * 14 - doubles; a hand with two doubles sums to 26.
  int counts = 0, doubles = 0;
  for (int v = 0; v < 7; ++v) counts += d().peddom[v].caption().toInt();
  for (int k = 1; k <= 14; ++k) doubles += g().sxdom[std::size_t(k)] == g().dxdom[std::size_t(k)] ? 1 : 0;
  EXPECT_EQ(counts, 28 - doubles);
  for (int k = 1; k <= 14; ++k) {
    EXPECT_NE(ui::shown(d().LEF[k]), nullptr);
    EXPECT_NE(ui::shown(d().RIGHT[k]), nullptr);
    EXPECT_NE(ui::shown(d().domin[k]), nullptr);
  }
  EXPECT_EQ(ui::shown(d().NUOVAPARDOM), nullptr);
  EXPECT_NE(ui::shown(d().VISUAL), nullptr);
}

TEST_F(DominoScreens, FineAbandonsTheGameWithoutScoringAndDealsAfresh) {
  // A short deal: (3, 3) opens, the player holds 34 35 36 and the computer 13.
  newMatch("33 | 34 35 36 | 13");
  EXPECT_EQ(playerMove(), "s1");
  EXPECT_EQ(computerMove(), "C");
  playerMove();
  // Two tiles laid by the player, so the abandoned game leaves 12 in the hand.
  ASSERT_EQ(g().Wxx, 2);
  const QString legend = d().peddom[3].caption();
  // Points from earlier games must survive FINE and be reset only by GIOCO, as checked below.
  g().hm1 = 7;  // points from earlier games stay
  // The next deal is scripted with (6, 6) opening, so a0 becomes 6 once FINE deals afresh.
  random.script(drawsOf("66 | 00 01 02"));
  ui::click(d().FINEDOM);
  EXPECT_TRUE(d().FRAME5.visible());
  EXPECT_FALSE(d().Frame5BIS.visible());
  EXPECT_EQ(d().FINEDOM.backColor(), domino::kFineNormal);
  EXPECT_EQ(g().a0, 6);  // dealt
  EXPECT_EQ(g().Wxx, 0);
  EXPECT_EQ(g().hm1, 7);
  EXPECT_EQ(g().THUM + g().TCOM + g().COM1, 0);
  EXPECT_EQ(d().NUOVAPARDOM.visible(), false);
  // the counters still show the abandoned game until GIOCO
  EXPECT_EQ(d().domcont1.caption(), "12");
  EXPECT_EQ(d().peddom[3].caption(), legend);
  for (int k = 1; k <= 14; ++k) EXPECT_TRUE(d().domin[k].visible());
  // After the new deal every tile picture shows, but the buttons of slot 1, whose tile was laid,
  // stay hidden until GIOCO.
  EXPECT_FALSE(d().LEF[1].visible());  // the buttons of the laid tiles wait for GIOCO

  ui::click(d().giocodom);
  // GIOCO clears the kept points and restores all fourteen pairs of buttons.
  EXPECT_EQ(g().hm1, 0);
  EXPECT_EQ(d().domcont1.caption(), "14");
  for (int k = 1; k <= 14; ++k) EXPECT_NE(ui::shown(d().LEF[k]), nullptr);
  // A fresh game starts with both end frames grey, as nothing has been laid.
  EXPECT_EQ(d().lesx.borderColor(), domino::kGrey);
  EXPECT_EQ(d().ledx.borderColor(), domino::kGrey);
}

}  // namespace
