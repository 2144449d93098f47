// Catena's pictures: the twelve tiles, the placeholder the positions show before the
// first deal, the two SCAMBIA words, FINE and the four picture buttons of the options screen.

#include <QFontMetrics>

#include "painter.h"

using namespace painter;

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);
const QColor kRed = bgr(0x000000FF), kYellow = bgr(0x0000FFFF), kGrey = bgr(0x00C0C0C0);

// The digits 1 to 4 in their colours: red, dark red, blue, green.
const QColor kDigitColours[] = {bgr(0x000000FF), bgr(0x00000080), bgr(0x00FF0000), bgr(0x00008000)};

constexpr int kLeft[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
constexpr int kRight[] = {1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};

// The largest bold font whose digits stand at most this many pixels high.
QFont digitFont(int height) {
  int size = height;
  while (QFontMetrics(font(size + 1, QFont::Bold, false)).tightBoundingRect(QStringLiteral("1234")).height() <= height) ++size;
  return font(size, QFont::Bold, false);
}

// A digit centred in a half of the tile by its own outline, not by the font's line.
void digit(QPainter& p, const QRect& half, int value) {
  const QString text = QString::number(value + 1);
  const QRect ink = p.fontMetrics().tightBoundingRect(text);
  const QPoint origin(half.left() + (half.width() - ink.width()) / 2 - ink.left(),
                      half.top() + (half.height() - ink.height()) / 2 - ink.top());
  p.setPen(kDigitColours[value]);
  p.drawText(origin, text);
}

// 91 x 45: white, a black frame and a black divider in column 45; the left value's digit
// in the left half, the right value's in the right half.
QImage tile(int code) {
  QImage img = canvas(91, 45, kWhite);
  QPainter p(&img);
  p.setPen(kBlack);
  p.drawRect(0, 0, 90, 44);
  p.drawLine(45, 0, 45, 44);
  p.setFont(digitFont(22));
  digit(p, QRect(1, 1, 44, 43), kLeft[code]);
  digit(p, QRect(46, 1, 44, 43), kRight[code]);
  return img;
}

// 92 x 52: the left 47 columns green, the right 45 blue.
QImage placeholder() {
  QImage img = canvas(92, 52, bgr(0x00FF0000));
  QPainter p(&img);
  p.fillRect(0, 0, 47, 52, bgr(0x0000FF00));
  return img;
}

// A word in bold capitals, as large as the picture allows, in two pure colours.
QImage word(int width, int height, const QString& text, QColor ink, QColor field) {
  QImage img = canvas(width, height, field);
  QPainter p(&img);
  int size = height;
  auto fits = [&](int s) {
    const QRect r = QFontMetrics(font(s, QFont::Bold, false)).tightBoundingRect(text);
    return r.width() <= width - 4 && r.height() <= height - 3;
  };
  while (size > 6 && !fits(size)) --size;
  p.setFont(font(size, QFont::Bold, false));
  const QRect box = p.fontMetrics().tightBoundingRect(text);
  p.setPen(ink);
  p.drawText(QPoint((width - box.width()) / 2 - box.left(), (height - box.height()) / 2 - box.top()), text);
  return img;
}

void paintCatena(const QDir& assets) {
  for (int code = 0; code < 12; ++code)
    save(tile(code), assets, QStringLiteral("catena/tile%1.png").arg(code, 2, 10, QLatin1Char('0')));
  save(placeholder(), assets, QStringLiteral("catena/placeholder.png"));
  save(word(88, 16, QStringLiteral("SCAMBIA"), kGrey, kYellow), assets, QStringLiteral("catena/sc1.png"));
  save(word(88, 16, QStringLiteral("SCAMBIA"), kRed, kYellow), assets, QStringLiteral("catena/sc2.png"));
  save(word(38, 14, QStringLiteral("FINE"), kWhite, kRed), assets, QStringLiteral("catena/fine.png"));
  save(word(240, 24, QStringLiteral("NUOVA PARTITA"), kRed, kWhite), assets, QStringLiteral("catena/nuovapartita.png"));
  save(word(156, 22, QStringLiteral("CONTINUA"), kRed, kWhite), assets, QStringLiteral("catena/continua.png"));
  save(word(113, 24, QStringLiteral("CARICA"), kRed, kWhite), assets, QStringLiteral("catena/carica.png"));
  save(word(99, 21, QStringLiteral("SALVA"), kRed, kWhite), assets, QStringLiteral("catena/salva.png"));
}

const Register registered("catena", &paintCatena);

}  // namespace
