#pragma once
// Catena, the chain-of-tiles solitaire.

#include "common/controls.h"
#include "common/room.h"

class Catena {
 public:
  explicit Catena(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void menucat_Click();

  vb::Frame Frame4;
  vb::Frame Frame4BIS;
  vb::CommandButton menucat;

 private:
  vb::Room room_;
};
