#include "common/colour.h"

namespace vb {

QColor toQColor(Colour c) {
  if (c & 0x80000000u) {
    switch (c & 0xFF) {
      case 0x05:
        return QColor(0xFF, 0xFF, 0xFF);  // window background
      case 0x08:
        return QColor(0x00, 0x00, 0x00);  // window text
      case 0x0A:
        return QColor(0xB4, 0xB4, 0xB4);  // active border
      case 0x0E:
        return QColor(0xFF, 0xFF, 0xFF);  // highlight text
      case 0x0F:
        return QColor(0xF0, 0xF0, 0xF0);  // button face
      case 0x10:
        return QColor(0xA0, 0xA0, 0xA0);  // button shadow
      case 0x12:
        return QColor(0x00, 0x00, 0x00);  // button text
      case 0x14:
        return QColor(0xFF, 0xFF, 0xFF);  // 3D highlight
      case 0x15:
        return QColor(0x69, 0x69, 0x69);  // 3D dark shadow
      case 0x16:
        return QColor(0xE3, 0xE3, 0xE3);  // 3D light
      case 0x18:
        return QColor(0xFF, 0xFF, 0xE1);  // info background
      default:
        return QColor(0xF0, 0xF0, 0xF0);
    }
  }
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace vb
