// Ramino's pictures: the 52 card faces and the striped back, the card buttons' SEGNA
// and arrows, LASCIA, the swap button, the score board with its three end-of-game
// pictures, and the rules of the options screen.

#include <QFontMetrics>
#include <QPolygon>
#include <vector>

#include "painter.h"

using namespace painter;

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);
const QColor kRed = bgr(0x000000FF), kYellow = bgr(0x0000FFFF), kBlue = bgr(0x00FF0000), kGreen = bgr(0x0000FF00);
const QColor kSilver = bgr(0x00C0C0C0), kMagenta = bgr(0x00FF00FF), kOrange = bgr(0x004080FF);

// Card n: the suit's colour, the rank in white, large and centred; no border, no suit sign.
QImage face(int n) {
  static const std::uint32_t suits[] = {0x00008000, 0x0009BCF0, 0x008000FF, 0x00000080};
  static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QImage img = canvas(40, 59, bgr(suits[n / 13]));
  QPainter p(&img);
  p.setFont(font(n % 13 == 9 ? 22 : 28, QFont::Bold));
  p.setPen(kWhite);
  p.drawText(QRect(0, 0, 40, 59), Qt::AlignCenter, QString::fromLatin1(ranks[n % 13]));
  return img;
}

// Horizontal stripes 4 pixels high, the top one 3: blue, yellow, cyan, green, again.
QImage back() {
  const QColor stripes[] = {kBlue, bgr(0x0000F4F4), bgr(0x00FBFB00), kGreen};
  QImage img = canvas(40, 59, kBlue);
  QPainter p(&img);
  for (int top = -1, k = 0; top < 59; top += 4, ++k) p.fillRect(QRect(0, top, 40, 4), stripes[k % 4]);
  return img;
}

// Words in one pure colour on a field, centred.
QImage words(int width, int height, const QString& text, int size, QColor ink, QColor field) {
  QImage img = canvas(width, height, field);
  QPainter p(&img);
  p.setFont(font(size, QFont::Bold, false));
  p.setPen(ink);
  p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
  return img;
}

// A white arrow pointing up beside a white arrow pointing down, on blue.
QImage arrows() {
  QImage img = canvas(37, 15, kBlue);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawPolygon(QPolygon({QPoint(11, 1), QPoint(16, 6), QPoint(6, 6)}));
  p.fillRect(QRect(9, 6, 5, 8), kWhite);
  p.fillRect(QRect(23, 1, 5, 8), kWhite);
  p.drawPolygon(QPolygon({QPoint(20, 8), QPoint(30, 8), QPoint(25, 13)}));
  return img;
}

// Two black horizontal arrows on yellow: the upper points left, the lower right.
QImage swapArrows() {
  QImage img = canvas(46, 29, kYellow);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlack);
  p.drawPolygon(QPolygon({QPoint(4, 8), QPoint(12, 2), QPoint(12, 14)}));
  p.fillRect(QRect(12, 7, 29, 3), kBlack);
  p.drawPolygon(QPolygon({QPoint(41, 20), QPoint(33, 14), QPoint(33, 26)}));
  p.fillRect(QRect(5, 19, 29, 3), kBlack);
  return img;
}

// The board's grid: rows from y 1 to 26, 28 to 53 and 55 to 79 between black lines;
// the left column from x 1 to 100, the right one from 102 to 163.
const int kRowTop[] = {1, 28, 55}, kRowBottom[] = {26, 53, 79};
QRect leftCell(int row) { return QRect(QPoint(1, kRowTop[row]), QPoint(100, kRowBottom[row])); }
QRect rightCell(int row) { return QRect(QPoint(102, kRowTop[row]), QPoint(163, kRowBottom[row])); }

void cell(QPainter& p, const QRect& r, QColor field, QColor ink, const char* text, int size = 11) {
  p.fillRect(r, field);
  p.setFont(font(size, QFont::Black, false));
  p.setPen(ink);
  p.drawText(r, Qt::AlignCenter, QString::fromLatin1(text));
}

void checkerboard(QPainter& p, const QRect& r) {
  const int square = 5;
  for (int y = r.top(); y <= r.bottom(); y += square)
    for (int x = r.left(); x <= r.right(); x += square) {
      const bool green = ((x - r.left()) / square + (y - r.top()) / square) % 2 == 0;
      p.fillRect(QRect(x, y, square, square).intersected(r), green ? kGreen : kYellow);
    }
}

// PUNTI above the two scores, COMPUTER and HUMAN beside them.
QImage scoreBoard() {
  QImage img = canvas(165, 81, kBlack);
  QPainter p(&img);
  checkerboard(p, leftCell(0));
  cell(p, rightCell(0), bgr(0x00BFFFFF), kBlack, "PUNTI");
  cell(p, leftCell(1), kRed, kWhite, "COMPUTER");
  cell(p, leftCell(2), kRed, kWhite, "HUMAN");
  p.fillRect(rightCell(1), bgr(0x00FF8000));
  p.fillRect(rightCell(2), bgr(0x00FF8000));
  return img;
}

// The end of a game over the board's left column: FINE, then COMPUTER and HUMAN in
// the winner's and the loser's colours.
struct Look {
  QColor ink, field;
};
QImage endOfGame(Look computer, Look human) {
  QImage img = canvas(101, 81, kBlack);
  QPainter p(&img);
  cell(p, leftCell(0), kMagenta, kYellow, "FINE", 13);
  cell(p, leftCell(1), computer.field, computer.ink, "COMPUTER");
  cell(p, leftCell(2), human.field, human.ink, "HUMAN");
  return img;
}

// The rules: three paragraphs of words on silver, with small copies of the button
// pictures and the words mazzo and tavolo on their buttons' colours.
struct Piece {
  QString text;  // a word, or empty for a picture
  QImage picture;
  QColor highlight;  // invalid: none
};

std::vector<Piece> paragraph(const QString& text, const std::vector<std::pair<QString, Piece>>& inserts) {
  std::vector<Piece> pieces;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool replaced = false;
    for (const auto& [key, piece] : inserts) {
      if (word == key || word.startsWith(key + QLatin1Char(','))) {
        pieces.push_back(piece);
        if (word != key) pieces.push_back({word.mid(key.size()), {}, {}});
        replaced = true;
        break;
      }
    }
    if (!replaced) pieces.push_back({word, {}, {}});
  }
  return pieces;
}

QImage rules(const QImage& segna, const QImage& arrowsPicture, const QImage& lascia) {
  const Piece segnaPiece{{}, segna, {}}, arrowsPiece{{}, arrowsPicture, {}}, lasciaPiece{{}, lascia, {}};
  const Piece mazzo{QStringLiteral("mazzo"), {}, kYellow}, tavolo{QStringLiteral("tavolo"), {}, bgr(0x0080FF80)};
  const std::vector<std::pair<QString, Piece>> inserts = {{QStringLiteral("[SEGNA]"), segnaPiece},
                                                          {QStringLiteral("[frecce]"), arrowsPiece},
                                                          {QStringLiteral("[LASCIA]"), lasciaPiece},
                                                          {QStringLiteral("[mazzo]"), mazzo},
                                                          {QStringLiteral("[tavolo]"), tavolo}};
  const std::vector<std::vector<Piece>> paragraphs = {
      paragraph(QStringLiteral("Con i pulsanti [SEGNA] si segnano le carte. Tre carte segnate che formano un tris "
                               "vengono segnate in giallo automaticamente. Due carte segnate si possono scambiare "
                               "di posto con il pulsante di scambio."),
                inserts),
      paragraph(QStringLiteral("Dopo aver scelto la carta da prendere, dal [mazzo] o dal [tavolo] , i pulsanti SEGNA "
                               "diventano [frecce] : con questi la carta presa prende il posto della carta della mano; "
                               "con [LASCIA] invece la si lascia sul tavolo."),
                inserts),
      paragraph(QStringLiteral("Per vincere occorrono tre tris."), inserts),
  };

  QImage img = canvas(468, 142, kSilver);
  QPainter p(&img);
  const QFont text = font(11, QFont::Normal);
  p.setFont(text);
  const QFontMetrics fm(text);
  const int left = 6, right = 462, lineHeight = 16, gap = 5, space = fm.horizontalAdvance(QLatin1Char(' '));
  int y = 4;
  for (const auto& pieces : paragraphs) {
    int x = left;
    for (const Piece& piece : pieces) {
      const bool punctuation = !piece.text.isEmpty() && QStringLiteral(",.;:").contains(piece.text.front());
      const int width =
          piece.text.isEmpty() ? piece.picture.width() : fm.horizontalAdvance(piece.text) + (piece.highlight.isValid() ? 4 : 0);
      if (punctuation) x -= space;
      if (x + width > right && x > left) {
        x = left;
        y += lineHeight;
      }
      const QRect box(x, y, width, lineHeight);
      if (piece.text.isEmpty()) {
        p.drawImage(x, y + (lineHeight - piece.picture.height()) / 2, piece.picture);
      } else {
        if (piece.highlight.isValid()) p.fillRect(box.adjusted(0, 1, 0, -1), piece.highlight);
        p.setPen(kBlack);
        p.drawText(box, Qt::AlignCenter, piece.text);
      }
      x += width + space;
    }
    y += lineHeight + gap;
  }
  return img;
}

void paintRamino(const QDir& assets) {
  for (int n = 0; n < 52; ++n) save(face(n), assets, QStringLiteral("ramino/card%1.png").arg(n, 2, 10, QLatin1Char('0')));
  save(back(), assets, QStringLiteral("ramino/dorso.png"));
  const QImage segna = words(37, 13, QStringLiteral("segna"), 11, kWhite, kRed);
  const QImage arrowsPicture = arrows();
  const QImage lascia = words(46, 15, QStringLiteral("Lascia"), 11, kWhite, kBlue);
  save(segna, assets, QStringLiteral("ramino/segna.png"));
  save(arrowsPicture, assets, QStringLiteral("ramino/frecce.png"));
  save(lascia, assets, QStringLiteral("ramino/lascia.png"));
  save(swapArrows(), assets, QStringLiteral("ramino/scambia.png"));
  save(scoreBoard(), assets, QStringLiteral("ramino/punti.png"));
  const Look silver{kOrange, kSilver}, winner{kBlue, kYellow}, loser{kWhite, kRed};
  save(endOfGame(silver, silver), assets, QStringLiteral("ramino/rampar.png"));
  save(endOfGame(loser, winner), assets, QStringLiteral("ramino/ramvin.png"));
  save(endOfGame(winner, loser), assets, QStringLiteral("ramino/ramper.png"));
  save(rules(segna, arrowsPicture, lascia), assets, QStringLiteral("ramino/regole.png"));
}

const Register registered("ramino", &paintRamino);

}  // namespace
