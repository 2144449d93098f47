// Domino's pictures: the seven flags that stand for the values 0..6, the 56 tile
// pictures (each tile as dealt and reversed), the blank end of the line, the PASSA and
// SCELTA COMPUTER buttons and the scoreboard.
//
// A flag is 32 x 20 pixels with a one-pixel black outline. A tile is 92 x 52: white,
// a black divider at x = 46, the left value's flag at (7, 13), the right one's at (53, 13).

#include <QPolygon>

#include "painter.h"

using namespace painter;

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kYellow(255, 255, 0);

constexpr int kW = 32;
constexpr int kH = 20;

const char* const kFlagNames[7] = {"spagna", "brasile", "giappone", "usa", "svezia", "portogallo", "danimarca"};

void outline(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kBlack);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kW - 1, kH - 1);
}

// Red, yellow twice as high, red; the arms a small block on the hoist side.
QImage spain() {
  const QColor red(198, 11, 30), gold(255, 196, 0);
  QImage img = canvas(kW, kH, red);
  QPainter p(&img);
  p.fillRect(1, 6, kW - 2, 8, gold);
  p.fillRect(8, 8, 3, 4, QColor(170, 21, 27));
  outline(p);
  return img;
}

// Green, a yellow rhombus and a blue globe with its white band.
QImage brazil() {
  const QColor green(0, 151, 57), gold(254, 221, 0), blue(1, 33, 105);
  QImage img = canvas(kW, kH, green);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(16, 2.5), QPointF(29, 10), QPointF(16, 17.5)}));
  p.setBrush(blue);
  p.drawEllipse(QPointF(16, 10), 4.6, 4.6);
  p.setPen(QPen(kWhite, 1));
  p.drawLine(QPointF(12, 9), QPointF(20.5, 11));
  outline(p);
  return img;
}

// White with a red disc in the middle.
QImage japan() {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(188, 0, 45));
  p.drawEllipse(QPointF(16, 10), 5.6, 5.6);
  outline(p);
  return img;
}

// Red and white stripes; a blue canton with white stars.
QImage unitedStates() {
  const QColor red(178, 34, 52), blue(60, 59, 110);
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  for (int s = 0; s < 9; s += 2) p.fillRect(1, 1 + 2 * s, kW - 2, 2, red);
  p.fillRect(1, 1, 13, 10, blue);
  for (int y = 2; y <= 9; y += 2)
    for (int x = (y % 4 == 2) ? 2 : 3; x <= 12; x += 2) img.setPixelColor(x, y, kWhite);
  outline(p);
  return img;
}

// A cross over a field, its upright nearer the hoist.
QImage nordicCross(QColor field, QColor cross, int upright, int bar, int width) {
  QImage img = canvas(kW, kH, field);
  QPainter p(&img);
  p.fillRect(upright, 1, width, kH - 2, cross);
  p.fillRect(1, bar, kW - 2, width, cross);
  outline(p);
  return img;
}

QImage sweden() { return nordicCross(QColor(0, 106, 167), QColor(254, 204, 0), 10, 8, 4); }
QImage denmark() { return nordicCross(QColor(200, 16, 46), kWhite, 11, 8, 3); }

// Green at the hoist, red beyond; the yellow sphere with the shield on the border.
QImage portugal() {
  const QColor green(0, 102, 0), red(255, 0, 0), gold(255, 230, 0);
  QImage img = canvas(kW, kH, red);
  QPainter p(&img);
  p.fillRect(1, 1, 12, kH - 2, green);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(gold, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(13, 10), 4.6, 4.6);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(11, 8, 5, 5, kWhite);
  p.fillRect(12, 9, 3, 3, red);
  outline(p);
  return img;
}

QImage flag(int v) {
  switch (v) {
    case 0:
      return spain();
    case 1:
      return brazil();
    case 2:
      return japan();
    case 3:
      return unitedStates();
    case 4:
      return sweden();
    case 5:
      return portugal();
    default:
      return denmark();
  }
}

// The tile with value `left` on its left half and `right` on its right one.
QImage tile(int left, int right) {
  QImage img = canvas(92, 52, kWhite);
  QPainter p(&img);
  p.setPen(kBlack);
  p.drawLine(46, 0, 46, 51);
  p.drawImage(7, 13, flag(left));
  p.drawImage(53, 13, flag(right));
  return img;
}

// White, crossed from corner to corner by two black lines two pixels wide.
QImage blankEnd() {
  QImage img = canvas(92, 52, kWhite);
  QPainter p(&img);
  p.setPen(QPen(kBlack, 2));
  p.drawLine(0, 0, 91, 51);
  p.drawLine(91, 0, 0, 51);
  return img;
}

// Capitals in the largest heavy font that fits the picture.
QImage words(int width, int height, QColor back, QColor ink, const QString& text) {
  QImage img = canvas(width, height, back);
  QPainter p(&img);
  for (int size = height; size > 6; --size) {
    QFont f = font(size, QFont::Black);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(text) <= width - 2 && fm.capHeight() <= height - 3) {
      p.setFont(f);
      break;
    }
  }
  p.setPen(ink);
  p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
  return img;
}

// Three by three cells with black lines: a striped corner, the column heads PEDINE and
// SCORE, the row heads COMPUTER and HUMAN, and four pale cells for the numbers.
QImage scoreboard() {
  QImage img = canvas(229, 81, kBlack);
  QPainter p(&img);
  const int left[] = {1, 113, 167}, right[] = {111, 165, 227};
  const int top[] = {1, 27, 54}, bottom[] = {25, 52, 79};
  auto cell = [&](int r, int c) { return QRect(QPoint(left[c], top[r]), QPoint(right[c], bottom[r])); };
  const QColor red(255, 0, 0), green(0, 200, 0), paleYellow(255, 255, 192), orange(255, 128, 0);

  const QRect corner = cell(0, 0);
  p.fillRect(corner, kWhite);
  p.setClipRect(corner);
  p.setPen(Qt::NoPen);
  p.setBrush(orange);
  for (int x = corner.left() - corner.height(); x < corner.right(); x += 12)
    p.drawPolygon(QPolygon({QPoint(x, corner.bottom() + 1), QPoint(x + 6, corner.bottom() + 1),
                            QPoint(x + 6 + corner.height(), corner.top()), QPoint(x + corner.height(), corner.top())}));
  p.setClipping(false);

  p.setFont(font(11, QFont::Black));
  auto head = [&](int r, int c, QColor back, QColor ink, const char* text) {
    p.fillRect(cell(r, c), back);
    p.setPen(ink);
    p.drawText(cell(r, c), Qt::AlignCenter, QString::fromLatin1(text));
  };
  head(0, 1, red, kYellow, "PEDINE");
  head(0, 2, red, kYellow, "SCORE");
  head(1, 0, green, kBlack, "COMPUTER");
  head(2, 0, green, kBlack, "HUMAN");
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) p.fillRect(cell(r, c), paleYellow);
  return img;
}

void paintDomino(const QDir& assets) {
  for (int v = 0; v < 7; ++v) save(flag(v), assets, QStringLiteral("domino/%1.png").arg(QLatin1String(kFlagNames[v])));
  int n = 0;
  for (int a = 0; a < 7; ++a)
    for (int b = a; b < 7; ++b, ++n) {
      save(tile(a, b), assets, QStringLiteral("domino/tile%1.png").arg(n, 2, 10, QChar('0')));
      save(tile(b, a), assets, QStringLiteral("domino/tile%1.png").arg(n + 28, 2, 10, QChar('0')));
    }
  save(blankEnd(), assets, QStringLiteral("domino/blank.png"));
  save(words(43, 13, kYellow, kBlack, QStringLiteral("PASSA")), assets, QStringLiteral("domino/passa.png"));
  save(words(124, 14, QColor(255, 0, 0), kYellow, QStringLiteral("SCELTA COMPUTER")), assets,
       QStringLiteral("domino/scelta.png"));
  save(scoreboard(), assets, QStringLiteral("domino/tabdom.png"));
}

const Register registered("domino", &paintDomino);

}  // namespace
