#include "domino/domino.h"

using namespace vb;

Domino::Domino(const Room& room)
    : FRAME5(&room.window, {0, 0, 12135, 8775}, 0x0000FF00),
      Frame5BIS(&room.window, {0, 0, 12455, 8655}, 0x00C0C000),
      MENUDOM(&FRAME5, {4080, 6120, 3855, 615}, "MENU'", 0x00FF00FF),
      room_(room) {
  MENUDOM.onClick = [this] { MENUDOM_Click(); };
  FRAME5.hide();
  Frame5BIS.hide();
  MENUDOM.setFont(font::heavy12);
}

void Domino::formLoad() {}

void Domino::startCursors() { MENUDOM.giveCursor(room_.hand); }

void Domino::MENUDOM_Click() { room_.backToMenu(FRAME5); }
