/*
 * Drives the room between its main menu and the six games' first screens through RoomTest.
 * kEntries ties each commpr button to accessors for that game's screen frame and return button.
 * After every step exactly one screen must be visible. Mahjongg's deal is checked against scripted
 * random draws on each entry. Domino's and ramino's deals, made at start-up, are checked against
 * scripts installed before the fixture builds the form.
 */
#include "common/random.h"
#include "support/ui.h"

using ui::RoomTest;

namespace {

// The capture-less lambdas of kEntries convert to these pointers, which fetch the frame and button
// from whichever form the fixture made.
struct Entry {
  int button;                                // main-menu game button
  const vb::Frame& (*screen)(const Form1&);  // the game's first screen
  vb::CommandButton& (*back)(Form1&);        // its return button
};

const Entry kEntries[] = {
    {1, [](const Form1& f) -> const vb::Frame& { return f.poker.Frame2; },
     [](Form1& f) -> vb::CommandButton& { return f.poker.menupok; }},
    {2, [](const Form1& f) -> const vb::Frame& { return f.videoPoker.Frame3; },
     [](Form1& f) -> vb::CommandButton& { return f.videoPoker.MENUVP; }},
    {3, [](const Form1& f) -> const vb::Frame& { return f.domino.FRAME5; },
     [](Form1& f) -> vb::CommandButton& { return f.domino.MENUDOM; }},
    {4, [](const Form1& f) -> const vb::Frame& { return f.catena.Frame4; },
     [](Form1& f) -> vb::CommandButton& { return f.catena.menucat; }},
    {5, [](const Form1& f) -> const vb::Frame& { return f.ramino.frame6; },
     [](Form1& f) -> vb::CommandButton& { return f.ramino.MENURAM; }},
    {6, [](const Form1& f) -> const vb::Frame& { return f.mahjongg.Frame7; },
     [](Form1& f) -> vb::CommandButton& { return f.mahjongg.Command17; }},
};

}  // namespace

TEST_F(RoomTest, StartsOnTheMainMenuAlone) {
  EXPECT_TRUE(form->Frameprincipale.visible());
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_EQ(form->windowTitle(), "Vertalba");
  EXPECT_EQ(form->size(), QSize(792, 573));
  // Equal minimum and maximum sizes keep the window fixed at 792 by 573.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

TEST_F(RoomTest, EveryGameButtonOpensItsGameWithAnyMouseButtonAndComesBack) {
  for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    for (const Entry& e : kEntries) {
      SCOPED_TRACE(testing::Message() << "game " << e.button << " mouse " << int(mouse));
      // The game screen must already show on press, before the release.
      ui::press(form->commpr[e.button], mouse);
      EXPECT_TRUE(e.screen(*form).visible());
      EXPECT_FALSE(form->Frameprincipale.visible());
      EXPECT_EQ(visibleScreens(), 1);
      EXPECT_NE(ui::shown(e.back(*form)), nullptr);
      ui::release(form->commpr[e.button], mouse);

      ui::click(e.back(*form));
      EXPECT_FALSE(e.screen(*form).visible());
      EXPECT_TRUE(form->Frameprincipale.visible());
      EXPECT_EQ(visibleScreens(), 1);
      // 0x00FFFF00 is the menu's resting cyan, so coming back leaves no game button lit.
      for (int k = 1; k <= 6; ++k) EXPECT_EQ(form->commpr[k].backColor(), 0x00FFFF00u);
    }
  }
}

TEST_F(RoomTest, EveryMahjonggEntryDealsAfreshOtherGamesStayAsLeft) {
  std::vector<int> first(120), second(120);
  for (int i = 0; i < 120; ++i) {
    // 7 and 120 share no factor, so (i * 7 + 3) % 120 visits each of 0 to 119 once; second is the
    // reverse order.
    first[std::size_t(i)] = (i * 7 + 3) % 120;
    second[std::size_t(i)] = 119 - i;
  }
  for (const std::vector<int>* deal : {&first, &second}) {
    randoms.mahjongg.script(vb::drawsFor(*deal, 120));
    ui::press(form->commpr[6]);
    ui::release(form->commpr[6]);
    // Each entry uses up all 120 scripted draws, so the deal is made again on every entry.
    EXPECT_EQ(randoms.mahjongg.scriptLeft(), 0);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(form->mahjongg.mismah[std::size_t(i)], (*deal)[std::size_t(i)]) << i;
    ui::click(form->mahjongg.Command17);
  }

  // poker's options stay as the player chose them
  ui::press(form->commpr[1]);
  ui::release(form->commpr[1]);
  ui::click(form->poker.Op1);
  ui::click(form->poker.Option3);
  ui::click(form->poker.menupok);
  // Only pressed, so the options are read straight after re-entry.
  ui::press(form->commpr[1]);
  EXPECT_TRUE(form->poker.Op1.value());
  EXPECT_TRUE(form->poker.Option3.value());
}

// The deals made at start-up come from each game's own source, whatever their order.
class ScriptedStartUp : public RoomTest {
 protected:
  // The scripts must be in place before RoomTest::SetUp, because the deals they feed are made as
  // the form starts.
  void SetUp() override {
    for (int i = 0; i < 28; ++i) domino[std::size_t(i)] = (i * 5 + 2) % 28;
    // 7 and 52 share no factor, so the 51 values are distinct; 48, which i = 51 would give, is the
    // one left out of 52.
    for (int i = 0; i < 51; ++i) ramino[std::size_t(i)] = (i * 7 + 3) % 52;
    randoms.domino.script(vb::drawsFor(domino, 28));
    randoms.ramino.script(vb::drawsFor(ramino, 52));
    RoomTest::SetUp();
  }
  std::vector<int> domino = std::vector<int>(28), ramino = std::vector<int>(51);
};

TEST_F(ScriptedStartUp, DominoAndRaminoAreDealtFromTheirOwnScripts) {
  EXPECT_EQ(randoms.domino.scriptLeft(), 0);
  EXPECT_EQ(randoms.ramino.scriptLeft(), 0);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(form->domino.game.mazzodom[std::size_t(i)], domino[std::size_t(i)]) << i;
  for (int i = 0; i < 51; ++i) EXPECT_EQ(form->ramino.model.mazram[std::size_t(i)], ramino[std::size_t(i)]) << i;
}
