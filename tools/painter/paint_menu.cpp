// The main menu's pictures, the window icon and the three cursors.

#include <QPainterPath>
#include <QPolygon>

#include "painter.h"

using namespace painter;

namespace {

const QColor kRed(255, 0, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

// Game button k: red, a white box with the digit k in red, then the game's name in
// heavy white capitals. Only pure red and white.
QImage gameButton(int k, const QString& name) {
  QImage img = canvas(166, 18, kRed);
  QPainter p(&img);
  p.fillRect(QRect(2, 2, 14, 14), kWhite);
  p.setFont(font(13, QFont::Black, false));
  p.setPen(kRed);
  p.drawText(QRect(2, 2, 14, 14), Qt::AlignCenter, QString::number(k));
  p.setPen(kWhite);
  p.drawText(QRect(22, 0, 144, 18), Qt::AlignLeft | Qt::AlignVCenter, name);
  return img;
}

// A 5-pixel black border, a white field and a red diamond touching 11 and 89.
QImage diamond() {
  QImage img = canvas(100, 100, kBlack);
  QPainter p(&img);
  p.fillRect(QRect(5, 5, 90, 90), kWhite);
  p.setPen(kRed);
  p.setBrush(kRed);
  p.drawPolygon(QPolygon({QPoint(50, 11), QPoint(89, 50), QPoint(50, 89), QPoint(11, 50)}));
  return img;
}

QImage icon() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.fillRect(QRect(2, 2, 28, 28), kBlack);
  p.fillRect(QRect(4, 4, 24, 24), kWhite);
  p.setPen(kRed);
  p.setBrush(kRed);
  p.drawPolygon(QPolygon({QPoint(16, 6), QPoint(25, 15), QPoint(16, 25), QPoint(7, 15)}));
  return img;
}

QImage blankCursor() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

const QColor kOutline(96, 96, 96), kShade(200, 200, 200), kCuff(0, 0, 200);

// White glove, index finger pointing up with its tip at (12, 1).
QImage pointingHand() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kOutline);
  p.setBrush(kWhite);
  QPainterPath glove;
  glove.addRoundedRect(QRectF(10, 1, 5, 16), 2.5, 2.5);  // index finger
  glove.addRoundedRect(QRectF(14, 9, 4, 9), 2, 2);       // middle finger
  glove.addRoundedRect(QRectF(17, 10, 4, 9), 2, 2);      // ring finger
  glove.addRoundedRect(QRectF(20, 11, 4, 9), 2, 2);      // little finger
  glove.addRoundedRect(QRectF(4, 14, 8, 5), 2.5, 2.5);   // thumb
  glove.addRoundedRect(QRectF(8, 14, 16, 12), 3, 3);     // palm
  p.drawPath(glove.simplified());
  p.setPen(kShade);
  p.drawLine(15, 18, 15, 24);
  p.drawLine(19, 19, 19, 24);
  p.drawLine(11, 20, 11, 24);
  p.fillRect(QRect(9, 26, 15, 5), kCuff);
  p.setPen(kOutline);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(9, 26, 14, 4));
  return img;
}

// The same glove closed: fingers curled over the palm; held at (16, 14).
QImage grabbingHand() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setPen(kOutline);
  p.setBrush(kWhite);
  QPainterPath glove;
  for (int f = 0; f < 4; ++f) glove.addRoundedRect(QRectF(9 + 4 * f, 8, 5, 8), 2.5, 2.5);  // knuckles
  glove.addRoundedRect(QRectF(5, 13, 8, 6), 3, 3);                                         // thumb
  glove.addRoundedRect(QRectF(8, 12, 17, 14), 4, 4);                                       // fist
  p.drawPath(glove.simplified());
  p.setPen(kShade);
  for (int f = 1; f < 4; ++f) p.drawLine(9 + 4 * f, 10, 9 + 4 * f, 15);
  p.drawLine(11, 17, 22, 17);
  p.fillRect(QRect(9, 26, 15, 5), kCuff);
  p.setPen(kOutline);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(9, 26, 14, 4));
  return img;
}

// The standard arrow, white with a black outline, its tip at (0, 1).
QImage arrow() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setPen(kBlack);
  p.setBrush(kWhite);
  p.drawPolygon(
      QPolygon({QPoint(0, 1), QPoint(0, 17), QPoint(4, 13), QPoint(7, 20), QPoint(9, 19), QPoint(6, 12), QPoint(11, 12)}));
  return img;
}

void paintMenu(const QDir& assets) {
  const char* names[] = {"POKER", "VIDEOPOKER", "DOMINO", "DOMINO/POKER", "RAMINO", "MAHJONGG"};
  for (int k = 1; k <= 6; ++k)
    save(gameButton(k, QString::fromLatin1(names[k - 1])), assets, QStringLiteral("menu/commpr%1.png").arg(k));
  save(diamond(), assets, QStringLiteral("menu/diamond.png"));
  save(icon(), assets, QStringLiteral("menu/icon.png"));
  save(pointingHand(), assets, QStringLiteral("cursors/hand.png"));
  save(grabbingHand(), assets, QStringLiteral("cursors/grab.png"));
  save(arrow(), assets, QStringLiteral("cursors/arrow.png"));
}

const Register registered("menu", &paintMenu);

}  // namespace
