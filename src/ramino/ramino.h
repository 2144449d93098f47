#pragma once
// Ramino, three-card rummy against the computer.

#include "common/controls.h"
#include "common/room.h"

class Ramino {
 public:
  explicit Ramino(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void MENURAM_Click();

  vb::Frame frame6;
  vb::Frame Frame6bis;
  vb::CommandButton MENURAM;

 private:
  vb::Room room_;
};
