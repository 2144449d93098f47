#include "videopoker/videopoker.h"

using namespace vb;

VideoPoker::VideoPoker(const Room& room)
    : Frame3(&room.window, {0, 0, 12015, 8775}, kInfoBackground),
      Frame3BIS(&room.window, {0, 0, 12120, 9120}, kWindowBackground),
      MENUVP(&Frame3, {3840, 1920, 4260, 495}, "MENU'", 0x008080FF),
      room_(room) {
  MENUVP.onClick = [this] { MENUVP_Click(); };
  Frame3.hide();
  Frame3BIS.hide();
  MENUVP.setFont({"MS Sans Serif", 8.25, true});
}

void VideoPoker::formLoad() {}

void VideoPoker::startCursors() { MENUVP.giveCursor(room_.hand); }

void VideoPoker::MENUVP_Click() {
  Frame3.hide();
  room_.menu.show();
}
