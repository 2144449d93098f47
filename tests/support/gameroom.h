#pragma once
// One game on a room of its own, without the main window: a bare window of the room's
// size, a main-menu frame with the three cursor carriers, and a random source that the
// test scripts. The game's start values and cursors are set as the start-up sets them,
// then the window is shown headless.
//
//   class DominoTest : public ui::GameRoom<Domino> { ... };
//   random.script(...) before GameRoom::SetUp() scripts a deal made at start-up.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "common/controls.h"
#include "common/random.h"
#include "common/room.h"

namespace ui {

template <class Game>
class GameRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->setFixedSize(792, 573);
    root = std::make_unique<vb::Form>(window.get(), 0x00FF0000);
    menu = std::make_unique<vb::Frame>(root.get(), vb::Rect{0, 0, 12015, 8655}, 0x00C0C0FF);
    hand = std::make_unique<vb::Label>(menu.get(), vb::Rect{0, 0, 1200, 255});
    grab = std::make_unique<vb::Label>(menu.get(), vb::Rect{0, 300, 1200, 255});
    arrow = std::make_unique<vb::Label>(menu.get(), vb::Rect{0, 600, 1200, 255});
    hand->setMouseIcon(vb::Pointer::Hand);
    grab->setMouseIcon(vb::Pointer::Grab);
    arrow->setMouseIcon(vb::Pointer::Arrow);
    game = std::make_unique<Game>(vb::Room{*root, *menu, *hand, *grab, *arrow, random});
    if constexpr (requires(Game & g) { g.formLoad(); }) game->formLoad();
    game->startCursors();
    root->realizeTree();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    game.reset();
    arrow.reset();
    grab.reset();
    hand.reset();
    menu.reset();
    root.reset();
    window.reset();
  }

  // Leaves the menu for one of the game's screens, as the main menu's button does.
  void open(vb::Frame& screen) {
    screen.show();
    menu->hide();
  }

  // How many screens (the menu and the game's own) are visible.
  int visibleScreens() const {
    int n = 0;
    for (const vb::Control* c : root->children()) n += dynamic_cast<const vb::Frame*>(c) && c->visible() ? 1 : 0;
    return n;
  }

  vb::Random random;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<vb::Form> root;
  std::unique_ptr<vb::Frame> menu;
  std::unique_ptr<vb::Label> hand, grab, arrow;
  std::unique_ptr<Game> game;
};

}  // namespace ui
