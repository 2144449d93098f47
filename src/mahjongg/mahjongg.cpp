#include "mahjongg/mahjongg.h"

using namespace vb;

Mahjongg::Mahjongg(const Room& room)
    : Frame7(&room.window, {0, 0, 12015, 8696}, 0x00C0E0FF),
      Command17(&Frame7, {8880, 7440, 1815, 495}, "EXIT", 0x0000FF00),
      room_(room) {
  Command17.onClick = [this] { Command17_Click(); };
  Frame7.hide();
  Command17.setFont({"MS Sans Serif", 8.25, true});
}

void Mahjongg::startCursors() { Command17.giveCursor(room_.hand); }

void Mahjongg::avvioMAH() {}

void Mahjongg::Command17_Click() {
  Frame7.hide();
  room_.menu.show();
}
