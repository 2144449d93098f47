/*
 * Checks the room's main menu: its captions, colours and button geometry, and how hovering colours
 * the six game buttons and the two CLINK controls. A hovered game button turns kBlue and a hovered
 * link kOrange. Each group goes back to its resting colour only when the pointer reaches the
 * background frame outside the lit control. Link clicks go through the replaceable document opener
 * installed with vb::setDocumentOpener. The last test checks the pointer pictures the controls
 * carry from start-up.
 */
#include "common/opendoc.h"
#include "support/ui.h"

using ui::RoomTest;

namespace {

// Red sits in the low byte, then green, then blue: kOrange 0x000080FF is red FF with green 80.
constexpr vb::Colour kCyan = 0x00FFFF00, kBlue = 0x00FF0000, kYellow = 0x0000FFFF, kOrange = 0x000080FF;

class MenuTest : public RoomTest {
 protected:
  // Reads indices 1 to 6, so element k - 1 of the result is button k.
  std::vector<vb::Colour> games() const {
    std::vector<vb::Colour> c;
    for (int k = 1; k <= 6; ++k) c.push_back(form->commpr[k].backColor());
    return c;
  }
  std::vector<vb::Colour> links() const { return {form->CLINK[1].backColor(), form->CLINK[2].backColor()}; }
};

TEST_F(MenuTest, TheMainMenuLooksAsDesigned) {
  EXPECT_EQ(form->Label4.caption(), "VERTALBA ");
  EXPECT_EQ(form->Label13.caption(), "Risoluzione consigliata: 800*600");
  EXPECT_TRUE(form->Label9.caption().contains("FREEWARE"));
  EXPECT_TRUE(form->Label9.caption().endsWith("(21/10/2004)"));
  EXPECT_EQ(form->CLINK[1].caption(), "EMAIL");
  EXPECT_EQ(form->Frameprincipale.backColor(), 0x00C0C0FFu);
  EXPECT_EQ(games(), std::vector<vb::Colour>(6, kCyan));
  EXPECT_EQ(links(), std::vector<vb::Colour>(2, kYellow));
  for (int k = 1; k <= 6; ++k) {
    ASSERT_NE(ui::shown(form->commpr[k]), nullptr);
    // Each button is 41 pixels high but they start 40 apart, so neighbours share one pixel row.
    EXPECT_EQ(form->commpr[k].widget()->geometry(), QRect(272, 96 + 40 * (k - 1), 249, 41));
  }
}

TEST_F(MenuTest, AGameButtonTurnsBlueAndItsNeighbourCyanAtOnce) {
  ui::moveOver(form->commpr[2], {10, 10});
  EXPECT_EQ(games(), (std::vector<vb::Colour>{kCyan, kBlue, kCyan, kCyan, kCyan, kCyan}));
  // straight on to the next button over the shared pixel row, no background move between
  ui::moveOver(form->commpr[3], {10, 0});
  EXPECT_EQ(games(), (std::vector<vb::Colour>{kCyan, kCyan, kBlue, kCyan, kCyan, kCyan}));
}

TEST_F(MenuTest, EachGroupResetsOnlyOverTheBackground) {
  ui::moveOver(form->commpr[4], {10, 10});
  ui::moveOver(form->CLINK[2], {10, 10});
  EXPECT_EQ(games()[3], kBlue);  // a link move leaves the game buttons alone
  EXPECT_EQ(links(), (std::vector<vb::Colour>{kYellow, kOrange}));
  ui::moveOver(form->CLINK[1], {10, 10});
  EXPECT_EQ(links(), (std::vector<vb::Colour>{kOrange, kYellow}));
  ui::moveOver(form->commpr[1], {10, 10});
  EXPECT_EQ(links(), (std::vector<vb::Colour>{kOrange, kYellow}));  // and a game move the links

  // x 20 lies left of the game buttons, which start at x 272.
  ui::moveOver(form->Frameprincipale, {20, 300});
  EXPECT_EQ(games(), std::vector<vb::Colour>(6, kCyan));
  EXPECT_EQ(links(), std::vector<vb::Colour>(2, kYellow));
}

TEST_F(MenuTest, TheBackgroundTestIsStrictOnEveryEdge) {
  struct Case {
    float x, y;
    bool keeps;  // commpr(1) stays blue
  };
  // commpr(1) spans 4080..7815 by 1440..2055 twips
  const Case cases[] = {{4080, 1440, true},  {7815, 2055, true},  {4079, 1500, false}, {7816, 1500, false},
                        {5000, 1439, false}, {5000, 2056, false}, {4080, 2055, true}};
  for (const Case& c : cases) {
    // Each case first lights commpr(1) and CLINK(2) through their handlers, so every point starts
    // from the same state.
    form->commpr_MouseMove(1, 0, 0, 0, 0);
    form->CLINK_MouseMove(2, 0, 0, 0, 0);
    form->Frameprincipale_MouseMove(0, 0, c.x, c.y);
    EXPECT_EQ(form->commpr[1].backColor(), c.keeps ? kBlue : kCyan) << c.x << "," << c.y;
    EXPECT_EQ(form->CLINK[2].backColor(), kYellow);
  }
}

TEST_F(MenuTest, LinksOpenThroughTheDesktopWithAnyMouseButton) {
  std::vector<QString> opened;
  // Records each target and reports success instead of opening anything.
  vb::setDocumentOpener([&](const QString& a) {
    opened.push_back(a);
    return true;
  });
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    ui::moveOver(form->CLINK[1], {5, 5});
    ui::click(form->CLINK[1], b);
    EXPECT_EQ(links(), std::vector<vb::Colour>(2, kYellow));  // both yellow, pointer still over it
    ui::click(form->CLINK[2], b);
  }
  // Restores the default opener before opened goes out of scope, since the recorder holds it by
  // reference.
  vb::setDocumentOpener({});
  // Three mouse buttons times two links.
  ASSERT_EQ(opened.size(), 6u);
  EXPECT_EQ(opened[0], "mailto:" + Form1::kMailAddress);
  EXPECT_EQ(opened[1], Form1::kWebAddress);
  EXPECT_TRUE(Form1::kWebAddress.startsWith("https://"));
  EXPECT_TRUE(Form1::kMailAddress.endsWith("example.org"));
  EXPECT_TRUE(Form1::kWebAddress.contains("example.org"));
  // Opening a link does not leave the main menu.
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_TRUE(form->Frameprincipale.visible());
}

TEST_F(MenuTest, AFailedLinkChangesNothing) {
  vb::setDocumentOpener([](const QString&) { return false; });
  // GoURL gives 0 when the opener fails.
  EXPECT_EQ(Form1::GoURL(Form1::kWebAddress), 0);
  ui::click(form->CLINK[1]);
  vb::setDocumentOpener({});
  EXPECT_TRUE(form->Frameprincipale.visible());
  EXPECT_EQ(links(), std::vector<vb::Colour>(2, kYellow));
}

TEST_F(MenuTest, TheShellsControlsCarryTheirCursorsFromTheStart) {
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(form->commpr[k].mouseIcon(), vb::Pointer::Hand);
    // The widget's real cursor is checked too, not only the stored icon.
    EXPECT_EQ(form->commpr[k].widget()->cursor().hotSpot(), QPoint(12, 1));
  }
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(form->CLINK[k].mouseIcon(), vb::Pointer::Hand);
  for (const vb::Control* c :
       {static_cast<const vb::Control*>(&form->poker.menupok), static_cast<const vb::Control*>(&form->videoPoker.MENUVP),
        static_cast<const vb::Control*>(&form->domino.MENUDOM), static_cast<const vb::Control*>(&form->catena.menucat),
        static_cast<const vb::Control*>(&form->ramino.MENURAM), static_cast<const vb::Control*>(&form->mahjongg.Command17)})
    EXPECT_EQ(c->mouseIcon(), vb::Pointer::Hand);
  // the carriers hold the pictures but show the standard pointer
  EXPECT_EQ(form->Label13.mouseIcon(), vb::Pointer::Hand);
  EXPECT_EQ(form->Label4.mouseIcon(), vb::Pointer::Grab);
  EXPECT_EQ(form->Label9.mouseIcon(), vb::Pointer::Arrow);
  EXPECT_NE(form->Label13.widget()->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
