#include "catena/catena.h"

using namespace vb;

Catena::Catena(const Room& room)
    : Frame4(&room.window, {0, 0, 12000, 9000}, 0x0080FFFF),
      Frame4BIS(&room.window, {0, 0, 12015, 8655}, 0x00E0E0E0),
      menucat(&Frame4, {6600, 4920, 3975, 495}, "MENU'", 0x0000FF00),
      room_(room) {
  menucat.onClick = [this] { menucat_Click(); };
  Frame4.hide();
  Frame4BIS.hide();
  menucat.setFont(font::arialBold10);
}

void Catena::formLoad() {}

void Catena::startCursors() { menucat.giveCursor(room_.hand); }

void Catena::menucat_Click() { room_.backToMenu(Frame4); }
