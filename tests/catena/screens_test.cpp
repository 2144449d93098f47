// Catena's two screens as the start-up leaves them, their cursors, how the panels lie
// beneath the tiles, and the pictures the screens show.

#include <QImage>
#include <QSet>

#include "catenatest.h"

namespace {

using namespace catenatest;

// This is the back colour that the panel Sh[2] shows when it is not marked.
constexpr vb::Colour kPanel = 0x8000000A;

using Screens = CatenaTest;

// LV starts at 1, while both value labels show 0. The two value tables are catena's own.
TEST_F(Screens, StartUpLeavesLevelOneShownAsZeroAndNoGame) {
  EXPECT_FALSE(c().Frame4.visible());
  EXPECT_FALSE(c().Frame4BIS.visible());
  EXPECT_EQ(c().Label3ca.caption(), "0");
  EXPECT_EQ(c().Label10ca.caption(), "0");
  EXPECT_EQ(c().game.LV, 1);
  EXPECT_EQ(c().game.ctK, 0);
  EXPECT_EQ(c().game.sincat, catena::kLeftValues);
  EXPECT_EQ(c().game.descat, catena::kRightValues);

  // Opening the options screen selects Optca1, and leaves CONTINUA and SALVA disabled until there
  // is something to continue or save.
  openOptions();
  EXPECT_TRUE(c().Optca1.value());
  EXPECT_FALSE(c().Optca2.value());
  EXPECT_TRUE(c().INICAT.enabled());
  EXPECT_FALSE(c().CoNTCAT.enabled());
  EXPECT_TRUE(c().CARCAT.enabled());
  EXPECT_FALSE(c().SALVACAT.enabled());
  EXPECT_TRUE(c().menucat.enabled());
  EXPECT_TRUE(c().nmcat.enabled());
  EXPECT_FALSE(c().Label13ca.visible());
  EXPECT_FALSE(c().Label14ca.visible());
  EXPECT_EQ(c().Label14ca.caption(), "");
  // These controls must have a visible widget on the options screen.
  for (const vb::Control* shown : {static_cast<const vb::Control*>(&c().Label16ca),
                                   static_cast<const vb::Control*>(&c().Label3ca), static_cast<const vb::Control*>(&c().INICAT),
                                   static_cast<const vb::Control*>(&c().Text1), static_cast<const vb::Control*>(&c().Optca2)})
    EXPECT_NE(ui::shown(*shown), nullptr);

  // before the first deal the positions hold the placeholder and the count is empty
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(c().pictca[p].picture(), Catena::kPlaceholder);
  EXPECT_EQ(c().Lll1.caption(), "");
  EXPECT_EQ(c().Lok.caption(), "OK");
  // Before any exchange is marked, SCAMBIA shows the SC1 picture.
  EXPECT_EQ(c().SCAMBIA.picture(), Catena::SC1);
  EXPECT_EQ(c().game.dealt, false);
}

// Every command carries the hand pointer from start-up. The position buttons get theirs only with
// the first deal.
TEST_F(Screens, TheButtonsCarryTheirCursorsAndTheColumnsGetTheHandFromTheFirstDeal) {
  for (const vb::Control* b : {static_cast<const vb::Control*>(&c().menucat), static_cast<const vb::Control*>(&c().SALVACAT),
                               static_cast<const vb::Control*>(&c().CARCAT), static_cast<const vb::Control*>(&c().CoNTCAT),
                               static_cast<const vb::Control*>(&c().INICAT), static_cast<const vb::Control*>(&c().FINECA),
                               static_cast<const vb::Control*>(&c().nmcat), static_cast<const vb::Control*>(&c().SOSTITCAT),
                               static_cast<const vb::Control*>(&c().SCAMBIA)}) {
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand);
    EXPECT_TRUE(b->customPointer());
  }
  // The option buttons carry a custom arrow instead of the hand.
  for (const vb::OptionButton* op : {&c().Optca1, &c().Optca2}) {
    EXPECT_EQ(op->mouseIcon(), vb::Pointer::Arrow);
    EXPECT_TRUE(op->customPointer());
  }
  // Before the first deal, the column buttons have no pointer of their own.
  for (int p = 1; p <= 5; ++p) {
    EXPECT_FALSE(c().Comsost[p].customPointer());
    EXPECT_FALSE(c().Comscam[p].customPointer());
  }
  openOptions();
  // A custom pointer becomes a bitmap cursor. The arrow's hot spot is at (0, 1).
  EXPECT_EQ(c().INICAT.widget()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(c().Optca1.widget()->cursor().hotSpot(), QPoint(0, 1));

  newGame(chainWith(0));
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(c().Comsost[p].mouseIcon(), vb::Pointer::Hand);
    EXPECT_EQ(c().Comscam[p].mouseIcon(), vb::Pointer::Hand);
    // The hand's hot spot is at (12, 1), the same point the controls test expects after
    // giveCursor.
    EXPECT_EQ(c().Comscam[p].widget()->cursor().hotSpot(), QPoint(12, 1));
  }
}

TEST_F(Screens, TheRulesAreFourLinesEndedByCarriageReturnAndLineFeed) {
  const QString text = c().Text1.text();
  // The 184 characters include a CR and LF at the end of each of the four lines, and the trailing
  // space kept on the first three lines.
  EXPECT_EQ(text.size(), 184);
  EXPECT_EQ(text,
            "In questo gioco, tramite sostituzioni e scambi di \r\n"
            "pedine simildomino, si deve formare una catena \r\n"
            "con queste pedine correlate tra loro come nel \r\n"
            "domino. Ogni legame vale 1 punto.\r\n");
}

// Each value label must have its centre inside its strip. At a point 3 pixels from the label's
// right edge, the label itself must be the topmost widget.
TEST_F(Screens, ValueLabelsLieOverTheRightEndsOfTheirStrips) {
  endFirstLevelAt(5);
  for (auto [strip, value] : {std::pair{&c().Label16ca, &c().Label3ca}, std::pair{&c().Label11ca, &c().Label10ca},
                              std::pair{&c().Label13ca, &c().Label14ca}}) {
    ASSERT_NE(ui::shown(*value), nullptr);
    const QRect s = strip->widget()->geometry(), v = value->widget()->geometry();
    EXPECT_TRUE(s.contains(v.center())) << strip->caption().toStdString();
    EXPECT_EQ(ui::widgetAt(*window, value->widget()->mapTo(window.get(), QPoint(v.width() - 3, v.height() / 2))), value->widget())
        << strip->caption().toStdString();
  }
}

TEST_F(Screens, ThePanelsLieBeneathTheTilesAndButtonsAndShowBothMarksAtOnce) {
  openOptions();
  newGame(chainWith(0));
  const QRect panel = c().Sh[2].widget()->geometry();
  // The panel sits at 184,152 with size 145×185. The point 10,10 lies within its fill, and 4,40
  // lies on its left border.
  ASSERT_EQ(panel, QRect(184, 152, 145, 185));
  const QPoint inside = panel.topLeft() + QPoint(10, 10);
  const QPoint edge = panel.topLeft() + QPoint(4, 40);
  // Grabs the whole window on each call, so every read sees the latest paint.
  auto pixel = [&](QPoint at) { return window->grab().toImage().pixelColor(at); };

  EXPECT_EQ(pixel(inside), vb::toQColor(kPanel));
  EXPECT_EQ(pixel(edge), QColor(0, 0, 0));
  // the tile and the button show above the panel
  EXPECT_EQ(ui::widgetAt(*window, c().pictca[2].widget()->geometry().center()), c().pictca[2].widget());
  EXPECT_EQ(ui::widgetAt(*window, c().Comsost[2].widget()->geometry().center()), c().Comsost[2].widget());
  EXPECT_EQ(pixel(c().pictca[2].widget()->geometry().topLeft() + QPoint(3, 3)), QColor(255, 255, 255));
  // the panel takes no click: the board beneath it gets it, and nothing happens
  EXPECT_EQ(ui::widgetAt(*window, inside), c().Frame4BIS.widget());
  ui::clickAt(*window, inside);
  EXPECT_EQ(c().Sh[2].backColor(), kPanel);

  // Marking both Comsost[2] and Comscam[2] changes the fill and the border together. A second
  // click on Comscam[2] restores only the border.
  ui::click(c().Comsost[2]);
  ui::click(c().Comscam[2]);
  EXPECT_EQ(pixel(inside), QColor(255, 255, 128));
  EXPECT_EQ(pixel(edge), QColor(255, 0, 0));
  ui::click(c().Comscam[2]);
  EXPECT_EQ(pixel(edge), QColor(0, 0, 0));
}

// Lll1 never gets a widget. Lok shows for the full chain that chainWith(4) deals, and hides once
// the hand is chainWith(3).
TEST_F(Screens, TheLinkCountIsNeverShownAndOkOnlyForAFullChain) {
  openOptions();
  newGame(chainWith(4));
  EXPECT_FALSE(c().Lll1.visible());
  EXPECT_EQ(c().Lll1.widget(), nullptr);
  EXPECT_NE(ui::shown(c().Lok), nullptr);
  deal(c().nmcat, chainWith(3));
  EXPECT_EQ(ui::shown(c().Lok), nullptr);
}

// ---------------------------------------------------------------- pictures

QSet<QRgb> coloursOf(const QImage& img, QRect area) {
  // The mask drops alpha from each pixel. Both bounds of the area are inclusive, which is why
  // bottom and right are compared with <=.
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(img.pixel(x, y) & 0xFFFFFF);
  return colours;
}

// Each tile picture is 91×45. Its outer frame and column 45 are black. Each half holds only white
// and the ink that digitColours gives for that half's value.
TEST(CatenaPictures, TilesShowTheirTwoDigitsInTheirColoursEitherSideOfTheDivider) {
  const QRgb digitColours[] = {0xFF0000, 0x800000, 0x0000FF, 0x008000};
  for (int code = 0; code < catena::kTiles; ++code) {
    SCOPED_TRACE(code);
    const QImage img(QStringLiteral(":/catena/tile%1.png").arg(code, 2, 10, QLatin1Char('0')));
    ASSERT_EQ(img.size(), QSize(91, 45));
    for (int y = 0; y < 45; ++y) {
      ASSERT_EQ(img.pixel(45, y) & 0xFFFFFF, 0u) << "divider at " << y;
      ASSERT_EQ(img.pixel(0, y) & 0xFFFFFF, 0u);
      ASSERT_EQ(img.pixel(90, y) & 0xFFFFFF, 0u);
    }
    for (int x = 0; x < 91; ++x) {
      ASSERT_EQ(img.pixel(x, 0) & 0xFFFFFF, 0u);
      ASSERT_EQ(img.pixel(x, 44) & 0xFFFFFF, 0u);
    }
    const int values[] = {catena::kLeftValues[std::size_t(code)], catena::kRightValues[std::size_t(code)]};
    for (int half = 0; half < 2; ++half) {
      // The left half covers x 1 to 44 and the right half covers x 46 to 89, both on rows 1 to 43,
      // leaving out the frame and the divider.
      const QRect area(1 + 45 * half, 1, 44, 43);
      // A value indexes digitColours, so only the values 0 to 3 have an ink.
      const QRgb ink = digitColours[values[half]];
      EXPECT_EQ(coloursOf(img, area), (QSet<QRgb>{0xFFFFFF, ink})) << "half " << half;
      // the digit stands about 22 pixels high, in the middle of its half
      int top = 45, bottom = -1, left = 91, right = -1;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          if ((img.pixel(x, y) & 0xFFFFFF) == ink) {
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
          }
      EXPECT_NEAR(bottom - top + 1, 22, 2);
      // The digit's vertical middle should be near row 22, which is the centre of rows 0 to 44.
      EXPECT_NEAR((top + bottom) / 2.0, 22, 2);
      EXPECT_NEAR((left + right) / 2.0, area.center().x(), 2);
    }
  }
}

TEST(CatenaPictures, ThePlaceholderAndTheWordsHaveTheirSizesAndColours) {
  const QImage placeholder(Catena::kPlaceholder);
  ASSERT_EQ(placeholder.size(), QSize(92, 52));
  // The placeholder is split into a green part of 47 columns and a blue part of 45 columns.
  EXPECT_EQ(coloursOf(placeholder, QRect(0, 0, 47, 52)), QSet<QRgb>{0x00FF00});
  EXPECT_EQ(coloursOf(placeholder, QRect(47, 0, 45, 52)), QSet<QRgb>{0x0000FF});

  struct Word {
    const char* path;
    QSize size;
    QRgb ink, field;
  };
  const Word words[] = {
      {":/catena/sc1.png", {88, 16}, 0xC0C0C0, 0xFFFF00},       {":/catena/sc2.png", {88, 16}, 0xFF0000, 0xFFFF00},
      {":/catena/fine.png", {38, 14}, 0xFFFFFF, 0xFF0000},      {":/catena/nuovapartita.png", {240, 24}, 0xFF0000, 0xFFFFFF},
      {":/catena/continua.png", {156, 22}, 0xFF0000, 0xFFFFFF}, {":/catena/carica.png", {113, 24}, 0xFF0000, 0xFFFFFF},
      {":/catena/salva.png", {99, 21}, 0xFF0000, 0xFFFFFF},
  };
  for (const Word& w : words) {
    SCOPED_TRACE(w.path);
    const QImage img(QString::fromLatin1(w.path));
    ASSERT_EQ(img.size(), w.size);
    EXPECT_EQ(coloursOf(img, img.rect()), (QSet<QRgb>{w.ink, w.field}));
    // the word keeps clear of the edges
    EXPECT_EQ(coloursOf(img, QRect(0, 0, w.size.width(), 1)), QSet<QRgb>{w.field});
    EXPECT_EQ(coloursOf(img, QRect(0, 0, 1, w.size.height())), QSet<QRgb>{w.field});
  }
}

}  // namespace
