/*
 * Turns stored display values into Qt objects: colour numbers into QColor, screen font
 * descriptions into QFont, resource paths into cached pixmaps, and cursor kinds into cursors built
 * from those pixmaps. The four functions are independent except that cursorFor loads its pictures
 * through pixmapOf, so a cursor's bitmap shares that function's cache.
 */
#include "common/look.h"

#include <QHash>
#include <cmath>

namespace vb {

QColor toQColor(Colour c) {
  // With the top bit set, the low byte picks one of a fixed set of system colours, and any index
  // not listed falls to the default grey below.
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
  // Otherwise the bytes from the lowest up are red, green and blue: 0x000080FF gives red 0xFF,
  // green 0x80, blue 0x00.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont toQFont(const Font& font) {
  QFont f;
  // Points become pixels at 96 per 72 points, rounded: 9.75 points gives 13 pixels and 8.25 gives
  // 11.
  f.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
  if (font.name.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
    // Debian has no Arial Black; Lato's black weight is as heavy and a little narrower.
    f.setFamily(QStringLiteral("Lato"));
    // In this branch the Font's bold flag is not read, so it always gets the black weight.
    f.setWeight(QFont::Black);
  } else {
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  }
  f.setItalic(font.italic);
  return f;
}

const QPixmap& pixmapOf(const Picture& picture) {
  // Each path is loaded once and kept for the life of the program; an empty path caches a null
  // pixmap.
  static QHash<QString, QPixmap> cache;
  auto it = cache.find(picture);
  if (it == cache.end()) it = cache.insert(picture, picture.isEmpty() ? QPixmap() : QPixmap(picture));
  return *it;
}

const QCursor& cursorFor(Pointer pointer) {
  static const QCursor standard;
  switch (pointer) {
    case Pointer::Hand: {
      // Each cursor is built on its first request; the two numbers are the hotspot's x and y
      // within the picture.
      static const QCursor c(pixmapOf(QStringLiteral(":/cursors/hand.png")), 12, 1);
      return c;
    }
    case Pointer::Grab: {
      static const QCursor c(pixmapOf(QStringLiteral(":/cursors/grab.png")), 16, 14);
      return c;
    }
    case Pointer::Arrow: {
      static const QCursor c(pixmapOf(QStringLiteral(":/cursors/arrow.png")), 0, 1);
      return c;
    }
    case Pointer::None:
      break;
  }
  // Pointer::None gets a default-constructed QCursor, which is Qt's standard arrow.
  return standard;
}

}  // namespace vb
