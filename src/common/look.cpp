#include "common/look.h"

#include <QHash>
#include <cmath>

namespace vb {

QFont toQFont(const Font& font) {
  QFont f;
  f.setFamily(QStringLiteral("Liberation Sans"));
  f.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
  if (font.name.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
    f.setWeight(QFont::Black);
  else
    f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  f.setItalic(font.italic);
  return f;
}

const QPixmap& pixmapOf(const Picture& picture) {
  static QHash<QString, QPixmap> cache;
  auto it = cache.find(picture);
  if (it == cache.end()) it = cache.insert(picture, picture.isEmpty() ? QPixmap() : QPixmap(picture));
  return *it;
}

const QCursor& cursorFor(Pointer pointer) {
  static const QCursor standard;
  switch (pointer) {
    case Pointer::Hand: {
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
  return standard;
}

}  // namespace vb
