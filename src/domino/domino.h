#pragma once
// Block domino against the computer.

#include "common/controls.h"
#include "common/room.h"

class Domino {
 public:
  explicit Domino(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void MENUDOM_Click();

  vb::Frame FRAME5;
  vb::Frame Frame5BIS;
  vb::CommandButton MENUDOM;

 private:
  vb::Room room_;
};
