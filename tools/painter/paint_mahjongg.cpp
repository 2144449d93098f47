// The Mahjongg screen's pictures: the thirty tile faces and the two picture buttons.
//
// A face is 32 x 20 pixels (kind 10 is 32 x 21), most of them with a one-pixel black
// outline. The tile shows it centred on its back colour.

#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <functional>

#include "painter.h"

using namespace painter;

namespace {

// One palette for every face and button here; the faces mix these with colours of their own
// defined inside each helper.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kBlue(0, 0, 255), kYellow(255, 255, 0), kCyan(0, 255, 255),
    kGreen(0, 160, 0), kOrange(255, 128, 0), kMaroon(128, 0, 0), kPaleYellow(255, 255, 192), kOlive(176, 160, 0),
    kMagenta(255, 0, 255), kLightBlue(128, 192, 255), kPaleBlue(150, 200, 255);

// Every face helper sizes its canvas from these, except redDiamond, which adds one row.
constexpr int kW = 32;
constexpr int kH = 20;

// Draws at width-1 and height-1 so the one-pixel frame lands on the last column and row, and takes
// the size from the image so the 21-row face is framed too. Every face calls it last, since it
// paints over whatever lies on the border and leaves the pen black and the brush empty.
void outline(QPainter& p, const QImage& img) {
  p.setPen(kBlack);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, img.width() - 1, img.height() - 1);
}

// Two colours in squares of the given side.
QImage checkerboard(QColor a, QColor b, int side) {
  // Square (x/side, y/side) takes b when its column and row sum to an odd number. With side 4 the
  // face has 8 by 5 squares, and the top-left one stays a.
  QImage img = canvas(kW, kH, a);
  QPainter p(&img);
  for (int y = 0; y < kH; y += side)
    for (int x = 0; x < kW; x += side)
      if (((x / side) + (y / side)) % 2) p.fillRect(x, y, side, side, b);
  outline(p, img);
  return img;
}

// Bands running from the bottom left to the top right, each the given width.
QImage diagonalStripes(QColor a, QColor b, int width) {
  // x + y is constant along each bottom-left to top-right line. With width 4, (0,0) has sum 0,
  // band 0, colour a; (3,1) has sum 4, band 1, colour b. Pixels are written directly, and a
  // painter is opened only afterwards for the frame.
  QImage img = canvas(kW, kH, a);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (((x + y) / width) % 2) img.setPixelColor(x, y, b);
  QPainter p(&img);
  outline(p, img);
  return img;
}

// Colours left to right in equal strips, with edges found by integer division. For three colours
// the edges fall at 0, 10 and 21, giving widths 10, 11 and 11. For eight colours each strip is 4
// wide. An empty list draws nothing and leaves the face white.
QImage verticalStripes(std::initializer_list<QColor> colours) {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  const int n = int(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    const int x0 = kW * i / n, x1 = kW * (i + 1) / n;
    p.fillRect(x0, 0, x1 - x0, kH, c);
    ++i;
  }
  outline(p, img);
  return img;
}

QImage horizontalStripes(QColor a, QColor b, int height) {
  // Bands start at y = 0, height, 2·height and so on, and only the odd-numbered ones get b. With
  // height 4 that is rows 4–7 and 12–15.
  QImage img = canvas(kW, kH, a);
  QPainter p(&img);
  for (int y = 0, i = 0; y < kH; y += height, ++i)
    if (i % 2) p.fillRect(0, y, kW, height, b);
  outline(p, img);
  return img;
}

// A digit on white inside a two-pixel coloured frame.
QImage framedDigit(int digit, QColor ink, QColor frame) {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  // Filling the frame colour and then white inside it leaves the coloured border on columns and
  // rows 1–2, just within the black outline that comes last.
  p.fillRect(1, 1, kW - 2, kH - 2, frame);
  p.fillRect(3, 3, kW - 6, kH - 6, kWhite);
  p.setFont(font(15, QFont::Black, false));
  p.setPen(ink);
  // drawn twice, a pixel apart, for a heavier stroke
  p.drawText(QRect(3, 2, kW - 6, kH - 4), Qt::AlignCenter, QString::number(digit));
  p.drawText(QRect(4, 2, kW - 6, kH - 4), Qt::AlignCenter, QString::number(digit));
  outline(p, img);
  return img;
}

// Ten vertices 36° apart, alternating outer and inner radius. The start angle of −90° puts the
// first outer point straight above the centre, since y grows downwards.
QPolygonF star(QPointF centre, double outer, double inner) {
  QPolygonF s;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -M_PI / 2 + i * M_PI / 5;
    s << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  return s;
}

// White field, the red and blue circle in the middle, a black bar sign in each corner.
QImage southKorea() {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF disc(10.5, 4.5, 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to 180° is
  // the upper half (red) and 180° to 360° the lower half (blue).
  p.drawPie(disc, 0, 180 * 16);
  p.setBrush(QColor(0, 56, 168));
  p.drawPie(disc, 180 * 16, 180 * 16);
  p.setRenderHint(QPainter::Antialiasing, false);
  // three short bars in each corner, broken in two where the sign asks for it
  auto bars = [&](int x, int y, int broken) {
    for (int i = 0; i < 3; ++i) {
      if (broken & (1 << i)) {
        p.fillRect(x, y + 2 * i, 2, 1, kBlack);
        p.fillRect(x + 3, y + 2 * i, 2, 1, kBlack);
      } else {
        p.fillRect(x, y + 2 * i, 5, 1, kBlack);
      }
    }
  };
  bars(3, 3, 0);
  bars(24, 3, 5);
  bars(3, 12, 2);
  bars(24, 12, 7);
  outline(p, img);
  return img;
}

// An orange head with black stripes, ears, eyes and a muzzle, on yellow.
QImage tiger() {
  QImage img = canvas(kW, kH, kYellow);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kBlack);
  p.setBrush(kOrange);
  // The ears are drawn before the head, so the head covers their lower halves; the muzzle and the
  // features go on top afterwards.
  p.drawEllipse(QRect(9, 2, 5, 5));    // left ear
  p.drawEllipse(QRect(18, 2, 5, 5));   // right ear
  p.drawEllipse(QRect(8, 4, 16, 14));  // head
  p.setBrush(kWhite);
  p.drawEllipse(QRect(12, 11, 8, 6));  // muzzle
  p.fillRect(13, 8, 2, 2, kBlack);     // eyes
  p.fillRect(18, 8, 2, 2, kBlack);
  p.fillRect(15, 12, 3, 2, kBlack);  // nose
  p.drawLine(16, 5, 16, 7);          // stripes
  p.drawLine(13, 5, 14, 7);
  p.drawLine(19, 5, 18, 7);
  p.drawLine(9, 10, 11, 10);
  p.drawLine(21, 10, 23, 10);
  p.drawLine(9, 13, 11, 12);
  p.drawLine(21, 12, 23, 13);
  outline(p, img);
  return img;
}

QImage whiteCross() {
  QImage img = canvas(kW, kH, kBlue);
  QPainter p(&img);
  // Both bars run to the image edge; the outline drawn afterwards restores the black border over
  // their ends.
  p.fillRect(0, 8, kW, 4, kWhite);
  p.fillRect(10, 0, 4, kH, kWhite);
  outline(p, img);
  return img;
}

// The only face one pixel taller.
QImage redDiamond() {
  QImage img = canvas(kW, kH + 1, kWhite);
  QPainter p(&img);
  p.setPen(kRed);
  p.setBrush(kRed);
  // The pen is red as well as the brush, so the edge pixels are filled red too. The diamond spans
  // rows 2 to 18 of the 21.
  p.drawPolygon(QPolygon({QPoint(16, 2), QPoint(25, 10), QPoint(16, 18), QPoint(7, 10)}));
  outline(p, img);
  return img;
}

QImage hexagon() {
  QImage img = canvas(kW, kH, kYellow);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  QPolygonF hex;
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    // Vertices every 60° from angle 0 put points at left and right and flat edges at top and
    // bottom. The horizontal radius is 8.5 and the vertical 7.5, so the top and bottom edges sit
    // at 10 ± 6.5.
    hex << QPointF(16 + 8.5 * std::cos(a), 10 + 7.5 * std::sin(a));
  }
  p.drawPolygon(hex);
  p.setRenderHint(QPainter::Antialiasing, false);
  outline(p, img);
  return img;
}

// Red field, a white-black-white band from the top left to the bottom right.
QImage trinidadAndTobago() {
  QImage img = canvas(kW, kH, kRed);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // d is the vertical distance from the line joining (0,0) to (32,20). At (16,10) d is 0, so
      // black; at (16,7) it is 3, so white; at (16,5) it is 5, so the red field remains.
      const double d = x * double(kH) / kW - y;  // 0 on the diagonal
      if (std::fabs(d) < 2.2)
        img.setPixelColor(x, y, kBlack);
      else if (std::fabs(d) < 3.6)
        img.setPixelColor(x, y, kWhite);
    }
  QPainter p(&img);
  outline(p, img);
  return img;
}

QImage whiteTriangle() {
  QImage img = canvas(kW, kH, kOrange);
  QPainter p(&img);
  p.setPen(kWhite);
  p.setBrush(kWhite);
  p.drawPolygon(QPolygon({QPoint(16, 3), QPoint(25, 16), QPoint(7, 16)}));
  outline(p, img);
  return img;
}

// Green above, blue below, a black band edged in yellow from the bottom left to the top right.
QImage tanzania() {
  QImage img = canvas(kW, kH, kWhite);
  const QColor green(30, 181, 58), blue(0, 163, 221), yellow(252, 209, 22);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // d is positive above the line from (0,19) to the top right, which is green. At (0,0) d is
      // 19, giving green; at (31,19) it is about −19.4, giving blue. Near the line, black comes
      // first, then a yellow edge.
      const double d = (kH - 1 - y) - x * double(kH) / kW;  // 0 on the band
      QColor c = d > 0 ? green : blue;
      if (std::fabs(d) < 2.6)
        c = kBlack;
      else if (std::fabs(d) < 4.0)
        c = yellow;
      img.setPixelColor(x, y, c);
    }
  QPainter p(&img);
  outline(p, img);
  return img;
}

// White above, red below, a blue wedge from the hoist to the middle.
QImage czechRepublic() {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  // The red lower half begins at row 10; the wedge drawn after it covers both halves from x = 0 to
  // 15.
  p.fillRect(0, kH / 2, kW, kH / 2, QColor(215, 20, 26));
  p.setPen(QColor(17, 69, 126));
  p.setBrush(QColor(17, 69, 126));
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(15, 10), QPoint(15, 9), QPoint(0, 19)}));
  outline(p, img);
  return img;
}

QImage sun() {
  QImage img = canvas(kW, kH, kOrange);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kYellow, 1.5));
  // Eight rays 45° apart, from radius 5 to 8.5. They start half a pixel beyond the 4.5 disc drawn
  // afterwards, so a thin gap of orange separates them from it.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(QPointF(16 + 5 * std::cos(a), 10 + 5 * std::sin(a)), QPointF(16 + 8.5 * std::cos(a), 10 + 8.5 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(16, 10), 4.5, 4.5);
  p.setRenderHint(QPainter::Antialiasing, false);
  outline(p, img);
  return img;
}

QImage clouds() {
  QImage img = canvas(kW, kH, kCyan);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  // Three overlapping ellipses, the middle one raised a pixel, together span about x − 4 to x +
  // 11.
  auto cloud = [&](double x, double y) {
    p.drawEllipse(QPointF(x, y), 4, 2.5);
    p.drawEllipse(QPointF(x + 4, y - 1), 3.5, 3);
    p.drawEllipse(QPointF(x + 7.5, y), 3.5, 2.5);
  };
  cloud(5, 6);
  cloud(15, 14);
  p.setRenderHint(QPainter::Antialiasing, false);
  outline(p, img);
  return img;
}

QImage snowflake() {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kPaleBlue, 1.4));
  const QPointF c(16, 10);
  for (int i = 0; i < 6; ++i) {
    // The first arm points straight down, since y grows downwards, and the others follow every
    // 60°. Arms of length 8 from (16,10) reach rows 2 and 18, inside the face.
    const double a = M_PI / 2 + i * M_PI / 3;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(c, c + 8 * dir);
    // two little branches near the tip
    const QPointF at = c + 5 * dir;
    for (double side : {-1.0, 1.0}) {
      const double b = a + side * M_PI / 4;
      p.drawLine(at, at + 2.5 * QPointF(std::cos(b), std::sin(b)));
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  outline(p, img);
  return img;
}

// White with a blue star, red; blue, white with a red star.
QImage panama() {
  QImage img = canvas(kW, kH, kWhite);
  QPainter p(&img);
  const QColor red(210, 16, 52), blue(0, 82, 147);
  p.fillRect(16, 0, 16, 10, red);
  p.fillRect(0, 10, 16, 10, blue);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  // The stars sit in the two white quarters, each 16 by 10: the top-left one and the bottom-right
  // one.
  p.drawPolygon(star(QPointF(8, 5.2), 4, 1.6));
  p.setBrush(red);
  p.drawPolygon(star(QPointF(24, 15.2), 4, 1.6));
  p.setRenderHint(QPainter::Antialiasing, false);
  outline(p, img);
  return img;
}

// Most framed digits pass the same colour as ink and frame; only kinds 20 and 21 differ.
QImage face(int kind) {
  switch (kind) {
    case 0:
      return southKorea();
    case 1:
      return tiger();
    case 2:
      return diagonalStripes(kBlack, kYellow, 4);
    case 3:
      return checkerboard(kMaroon, kPaleYellow, 4);
    case 4:
      return checkerboard(kBlue, kCyan, 4);
    case 5:
      return framedDigit(6, kMaroon, kMaroon);
    case 6:
      return framedDigit(1, kRed, kRed);
    case 7:
      return framedDigit(5, kOlive, kOlive);
    case 8:
      return whiteCross();
    case 9:
      return framedDigit(2, kBlue, kBlue);
    case 10:
      return redDiamond();
    case 11:
      return verticalStripes({kRed, kYellow, kRed, kYellow, kRed, kYellow, kRed, kYellow});
    case 12:
      return framedDigit(7, kMagenta, kMagenta);
    case 13:
      return hexagon();
    case 14:
      return framedDigit(3, kGreen, kGreen);
    case 15:
      return trinidadAndTobago();
    case 16:
      return checkerboard(kOrange, kYellow, 4);
    case 17:
      return verticalStripes({kRed, kWhite, kBlue});
    case 18:
      return whiteTriangle();
    case 19:
      return tanzania();
    case 20:
      return framedDigit(9, kOrange, kGreen);
    case 21:
      return framedDigit(8, kRed, kBlue);
    case 22:
      return framedDigit(4, kOrange, kOrange);
    case 23:
      return czechRepublic();
    case 24:
      return diagonalStripes(kRed, kBlack, 4);
    case 25:
      return sun();
    case 26:
      return clouds();
    case 27:
      return snowflake();
    case 28:
      return horizontalStripes(kLightBlue, kYellow, 4);
    case 29:
      return panama();
  }
  // Any kind outside 0..29 gets a plain black face with no outline.
  return canvas(kW, kH, kBlack);
}

// Heavy white capitals on the button's colour.
QImage words(int width, QColor back, const QString& text) {
  // The height of 13 and the size 11 are fixed and never shrunk to fit, so the width passed in has
  // to hold the whole text.
  QImage img = canvas(width, 13, back);
  QPainter p(&img);
  QFont f = font(11, QFont::Black);
  f.setHintingPreference(QFont::PreferNoHinting);
  p.setFont(f);
  p.setPen(kWhite);
  p.drawText(QRect(0, 0, width, 13), Qt::AlignCenter, text);
  return img;
}

void paintMahjongg(const QDir& assets) {
  // Kinds are zero-padded to two digits, so kind 5 is saved as face05.png.
  for (int kind = 0; kind < 30; ++kind)
    save(face(kind), assets, QStringLiteral("mahjongg/face%1.png").arg(kind, 2, 10, QChar('0')));
  save(words(117, kRed, QStringLiteral("ELIMINA PEDINE")), assets, QStringLiteral("mahjongg/elpedmah.png"));
  save(words(108, kBlue, QStringLiteral("CERCA PEDINE")), assets, QStringLiteral("mahjongg/cerpedmah.png"));
}

// Hands paintMahjongg to Register under the name "mahjongg".
const Register registered("mahjongg", &paintMahjongg);

}  // namespace
