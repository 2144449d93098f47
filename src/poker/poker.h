#pragma once
// Five-card draw poker against the computer.

#include "common/controls.h"
#include "common/room.h"

class Poker {
 public:
  explicit Poker(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void menupok_Click();

  vb::Frame Frame2;
  vb::Frame Frame2BIS;
  vb::CommandButton menupok;

 private:
  vb::Room room_;
};
