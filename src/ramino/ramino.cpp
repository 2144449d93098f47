#include "ramino/ramino.h"

using namespace vb;

Ramino::Ramino(const Room& room)
    : frame6(&room.window, {0, 0, 12015, 8655}, 0x000000FF),
      Frame6bis(&room.window, {0, 0, 11895, 8655}, kWindowBackground),
      MENURAM(&frame6, {6960, 3000, 2655, 615}, "MENU'", 0x00FFC0C0),
      room_(room) {
  MENURAM.onClick = [this] { MENURAM_Click(); };
  frame6.hide();
  Frame6bis.hide();
  MENURAM.setFont(font::heavy10);
}

void Ramino::formLoad() {}

void Ramino::startCursors() { MENURAM.giveCursor(room_.hand); }

void Ramino::MENURAM_Click() { room_.backToMenu(frame6); }
