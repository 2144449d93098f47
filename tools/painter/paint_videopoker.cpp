// Video poker's pictures: the 52 card faces and the joker, the four panel button
// pictures, the stripes, the payout table and its eleven lit rows.

#include <QFontMetrics>

#include "painter.h"

using namespace painter;

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);
const QColor kRed = bgr(0x000000FF), kYellow = bgr(0x0000FFFF), kCyan = bgr(0x00FFFF00), kBlue = bgr(0x00FF0000);
const QColor kOrange = bgr(0x004080FF), kCream = bgr(0x00C1FFFF);

// Card n: the whole card in its colour, the rank in black, large and centred.
QImage face(int n) {
  static const QColor colours[] = {bgr(0x000000FF), bgr(0x0000FFFF), bgr(0x00E8E800), bgr(0x0000FF00)};
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QImage img = canvas(70, 92, colours[n / 13]);
  QPainter p(&img);
  p.setFont(font(n % 13 == 9 ? 36 : 44, QFont::Bold));
  p.setPen(kBlack);
  p.drawText(QRect(0, 0, 70, 92), Qt::AlignCenter, QString::fromLatin1(ranks[n % 13]));
  return img;
}

// White, an orange border, "Joker" at the top and a wheel of orange and cream segments.
QImage joker() {
  QImage img = canvas(70, 93, kWhite);
  QPainter p(&img);
  p.fillRect(QRect(0, 0, 70, 3), kOrange);
  p.fillRect(QRect(0, 90, 70, 3), kOrange);
  p.fillRect(QRect(0, 0, 3, 93), kOrange);
  p.fillRect(QRect(67, 0, 3, 93), kOrange);
  p.setFont(font(15, QFont::Bold));
  p.setPen(kOrange);
  p.drawText(QRect(3, 4, 64, 18), Qt::AlignCenter, QStringLiteral("Joker"));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF wheel(12, 32, 46, 46);
  const int segments = 12;
  for (int s = 0; s < segments; ++s) {
    p.setPen(Qt::NoPen);
    p.setBrush(s % 2 ? kCream : kOrange);
    p.drawPie(wheel, s * 5760 / segments, 5760 / segments);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOrange, 2));
  p.drawEllipse(wheel);
  p.setBrush(kOrange);
  p.drawEllipse(wheel.center(), 4, 4);
  return img;
}

// Words painted into a button picture, in two pure colours. The panel's buttons are
// narrower than the picture and show its middle, so the words keep to the middle 160 pixels.
QImage words(int width, const QString& text, QColor ink, QColor field) {
  QImage img = canvas(width, 18, field);
  QPainter p(&img);
  int size = 13;
  while (size > 8 && QFontMetrics(font(size, QFont::Bold, false)).horizontalAdvance(text) > 160) --size;
  p.setFont(font(size, QFont::Bold, false));
  p.setPen(ink);
  p.drawText(QRect(0, 0, width, 18), Qt::AlignCenter, text);
  return img;
}

// Nine stripes 48 pixels wide.
QImage stripes() {
  const std::uint32_t colours[] = {0x000000FF, 0x00FFFF00, 0x00FF0000, 0x0000FFFF, 0x0000F400,
                                   0x004080FF, 0x00FFFFFF, 0x008000FF, 0x0080FFFF};
  QImage img = canvas(432, 196, kWhite);
  QPainter p(&img);
  for (int s = 0; s < 9; ++s) p.fillRect(QRect(48 * s, 0, 48, 196), bgr(colours[s]));
  return img;
}

struct Row {
  const char* name;
  const char* points;
  int top;    // where the row lies in the table
  int width;  // of its lit picture
  int height;
};

const Row kRows[] = {
    {"mano nulla", "-1", 0, 156, 19},    {"coppia", "0", 19, 156, 19},         {"doppia coppia", "2", 38, 156, 17},
    {"tris", "4", 53, 167, 18},          {"scala", "5", 70, 167, 18},          {"full", "7", 87, 167, 18},
    {"colore", "8", 104, 167, 18},       {"colore rosso", "10", 121, 167, 18}, {"poker", "12", 138, 167, 18},
    {"scala reale", "15", 155, 167, 18}, {"pokerissimo", "18", 171, 156, 20},
};

// The words of a row: the name at the left, the points at the right of the table.
void rowText(QPainter& p, const Row& row, int top) {
  p.setFont(font(11, QFont::Bold));
  p.setPen(kWhite);
  const QRect box(6, top, 144, row.height);
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(row.name));
  p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(row.points));
}

// A red field with a yellow border and the eleven rows.
QImage payoutTable() {
  QImage img = canvas(156, 191, kYellow);
  QPainter p(&img);
  p.fillRect(QRect(2, 2, 152, 187), kRed);
  for (const Row& row : kRows) rowText(p, row, row.top);
  return img;
}

// A lit row: the same words white on blue.
QImage marker(const Row& row) {
  QImage img = canvas(row.width, row.height, kBlue);
  QPainter p(&img);
  rowText(p, row, 0);
  return img;
}

void paintVideoPoker(const QDir& assets) {
  for (int n = 0; n < 52; ++n) save(face(n), assets, QStringLiteral("videopoker/card%1.png").arg(n, 2, 10, QLatin1Char('0')));
  save(joker(), assets, QStringLiteral("videopoker/card52.png"));
  save(words(204, QStringLiteral("CONTINUA (-5)"), kRed, kCyan), assets, QStringLiteral("videopoker/contpok1.png"));
  save(words(204, QStringLiteral("CREDITO INSUFFICIENTE"), kRed, kCyan), assets, QStringLiteral("videopoker/contpok2.png"));
  save(words(205, QStringLiteral("SALVA"), kYellow, kRed), assets, QStringLiteral("videopoker/salvpok1.png"));
  save(words(205, QStringLiteral("NON SALVABILE"), kYellow, kRed), assets, QStringLiteral("videopoker/salvpok2.png"));
  save(stripes(), assets, QStringLiteral("videopoker/striscie.png"));
  save(payoutTable(), assets, QStringLiteral("videopoker/payout.png"));
  for (int k = 0; k < 11; ++k) save(marker(kRows[k]), assets, QStringLiteral("videopoker/segn%1.png").arg(k));
}

const Register registered("videopoker", &paintVideoPoker);

}  // namespace
