#pragma once
// Mahjongg solitaire on a two-layer board.

#include "common/controls.h"
#include "common/room.h"

class Mahjongg {
 public:
  explicit Mahjongg(const vb::Room& room);

  // Start-up cursors of the game's own buttons.
  void startCursors();

  // Deals a new game.
  void avvioMAH();
  void Command17_Click();

  vb::Frame Frame7;
  vb::CommandButton Command17;

 private:
  vb::Room room_;
};
