#pragma once
// Video poker with a joker.

#include "common/controls.h"
#include "common/room.h"

class VideoPoker {
 public:
  explicit VideoPoker(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void MENUVP_Click();

  vb::Frame Frame3;
  vb::Frame Frame3BIS;
  vb::CommandButton MENUVP;

 private:
  vb::Room room_;
};
