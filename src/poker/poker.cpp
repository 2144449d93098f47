#include "poker/poker.h"

using namespace vb;

Poker::Poker(const Room& room)
    : Frame2(&room.window, {0, 0, 12000, 8775}, 0x00FFFF00),
      Frame2BIS(&room.window, {0, 0, 12120, 8655}, 0x00FFFFFF),
      menupok(&Frame2, {4320, 5160, 3375, 495}, "MENU'", 0x0080FFFF),
      room_(room) {
  menupok.onClick = [this] { menupok_Click(); };
  Frame2.hide();
  Frame2BIS.hide();
  menupok.setFont({"Arial Black", 9.75, true});
}

void Poker::formLoad() {}

void Poker::startCursors() { menupok.giveCursor(room_.hand); }

void Poker::menupok_Click() {
  Frame2.hide();
  room_.menu.show();
}
