// Poker's pictures: the 52 card faces, the card back, the combinations table of the
// options screen and the scoreboard of the table.

#include <QPainterPath>

#include "painter.h"

using namespace painter;

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);

// Card n: the suit's colour with the rank in black, centred; no suit signs.
QImage cardFace(int n) {
  static const std::uint32_t suits[] = {0x00FF00FF, 0x004080FF, 0x00B3FFFF, 0x00FF0000};
  static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QImage img = canvas(70, 92, bgr(suits[n / 13]));
  QPainter p(&img);
  p.setFont(font(32, QFont::Bold));
  p.setPen(kBlack);
  p.drawText(QRect(0, 0, 70, 92), Qt::AlignCenter, QString::fromLatin1(ranks[n % 13]));
  return img;
}

// The back: yellow with a flying saucer across the middle.
QImage cardBack() {
  QImage img = canvas(72, 94, bgr(0x0000FFFF));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kBlack, 1));
  // the red dome, with its lights
  p.setBrush(QColor(220, 0, 0));
  p.drawChord(QRectF(23, 30, 26, 26), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 160));
  for (double x : {29.0, 36.0, 43.0}) p.drawEllipse(QPointF(x, 38), 2, 2);
  // the grey disc with its green top
  p.setPen(QPen(kBlack, 1));
  p.setBrush(QColor(150, 150, 150));
  p.drawEllipse(QRectF(6, 40, 60, 16));
  p.setBrush(QColor(0, 170, 0));
  p.drawEllipse(QRectF(16, 40, 40, 8));
  // the lights round the rim
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  for (double x : {14.0, 26.0, 36.0, 46.0, 58.0}) p.drawEllipse(QPointF(x, 51), 1.8, 1.8);
  return img;
}

// Blue, one row for each combination: its name at the left, its points at the right.
QImage combinations() {
  static const struct {
    const char* name;
    int points;
  } rows[] = {{"coppia", 1}, {"doppia coppia", 2}, {"tris", 4},   {"scala", 5},
              {"full", 7},   {"colore", 8},        {"poker", 10}, {"scala reale", 12}};
  QImage img = canvas(150, 137, bgr(0x00FF0000));
  QPainter p(&img);
  p.setFont(font(12, QFont::Bold));
  p.setPen(kWhite);
  for (int r = 0; r < 8; ++r) {
    const QRect row(6, 2 + 17 * r, 138, 16);
    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[r].name));
    p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(rows[r].points));
  }
  return img;
}

// Two columns and three rows with black lines: the result cell and SCORE, then
// COMPUTER and HUMAN beside the cells that the two scores cover.
QImage scoreboard() {
  QImage img = canvas(165, 81, kBlack);
  QPainter p(&img);
  const int left[] = {1, 107}, right[] = {106, 164};
  const int top[] = {1, 28, 55}, bottom[] = {27, 54, 80};
  const QColor red = bgr(0x000000FF), paleYellow = bgr(0x0080FFFF), cyan = bgr(0x00FFFF00), pink = bgr(0x008000FF);
  const QColor cells[3][2] = {{red, paleYellow}, {cyan, pink}, {cyan, pink}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) p.fillRect(QRect(QPoint(left[c], top[r]), QPoint(right[c] - 1, bottom[r] - 1)), cells[r][c]);
  p.setFont(font(12, QFont::Black));
  p.setPen(kBlack);
  auto word = [&](int r, int c, const char* text) {
    p.drawText(QRect(QPoint(left[c], top[r]), QPoint(right[c] - 1, bottom[r] - 1)), Qt::AlignCenter, QString::fromLatin1(text));
  };
  word(0, 1, "SCORE");
  word(1, 0, "COMPUTER");
  word(2, 0, "HUMAN");
  return img;
}

void paintPoker(const QDir& assets) {
  for (int n = 0; n < 52; ++n) save(cardFace(n), assets, QStringLiteral("poker/card%1.png").arg(n));
  save(cardBack(), assets, QStringLiteral("poker/ufo.png"));
  save(combinations(), assets, QStringLiteral("poker/combinazioni.png"));
  save(scoreboard(), assets, QStringLiteral("poker/score.png"));
}

const Register registered("poker", &paintPoker);

}  // namespace
