/*
 * Checks the built-in pictures under the menu and cursor resources for size and colour. It also
 * checks that every PNG in the resources loads, and how vb::toQColor turns stored colour values
 * into QColors.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>

#include "common/look.h"

namespace {

struct Asset {
  const char* path;
  int width, height;
};

TEST(Assets, MenuPicturesIconAndCursorsHaveTheirSizes) {
  const Asset assets[] = {{":/menu/commpr1.png", 166, 18}, {":/menu/commpr6.png", 166, 18}, {":/menu/diamond.png", 100, 100},
                          {":/menu/icon.png", 32, 32},     {":/cursors/hand.png", 32, 32},  {":/cursors/grab.png", 32, 32},
                          {":/cursors/arrow.png", 32, 32}};
  for (const Asset& a : assets) {
    QImage img(QString::fromLatin1(a.path));
    ASSERT_FALSE(img.isNull()) << a.path;
    EXPECT_EQ(img.size(), QSize(a.width, a.height)) << a.path;
  }
}

// The six game button pictures may use only two colours, pure red and white. No blended edge
// pixels are allowed.
TEST(Assets, GameButtonsAreOnlyPureRedAndWhite) {
  for (int k = 1; k <= 6; ++k) {
    QImage img(QStringLiteral(":/menu/commpr%1.png").arg(k));
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(c == 0xFF0000 || c == 0xFFFFFF) << k << " at " << x << "," << y;
      }
  }
}

TEST(Assets, TheDiamondTouchesItsFourCorners) {
  QImage img(QStringLiteral(":/menu/diamond.png"));
  EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0x000000u);    // border
  EXPECT_EQ(img.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);  // field
  EXPECT_EQ(img.pixel(50, 50) & 0xFFFFFF, 0xFF0000u);  // diamond
  // The red diamond reaches the point 39 pixels out from the centre (50,50) in each direction. One
  // pixel further out, the picture is white field.
  for (QPoint corner : {QPoint(11, 50), QPoint(89, 50), QPoint(50, 11), QPoint(50, 89)})
    EXPECT_EQ(img.pixel(corner) & 0xFFFFFF, 0xFF0000u) << corner.x() << "," << corner.y();
  for (QPoint beyond : {QPoint(10, 50), QPoint(90, 50), QPoint(50, 10), QPoint(50, 90)})
    EXPECT_EQ(img.pixel(beyond) & 0xFFFFFF, 0xFFFFFFu) << beyond.x() << "," << beyond.y();
}

TEST(Assets, EveryBuiltInPictureLoads) {
  int count = 0;
  // Walks the whole resource tree, including subdirectories. The count has a lower bound, so a
  // lookup that found nothing would fail the test.
  for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    ++count;
  }
  EXPECT_GE(count, 11);
}

TEST(Colours, StoredValuesPaintAsTheirColours) {
  // A stored value keeps red in its lowest byte and blue in its third byte. For example,
  // 0x000080FF paints as red FF, green 80, blue 00.
  EXPECT_EQ(vb::toQColor(0x000080FF), QColor(0xFF, 0x80, 0x00));  // orange: red in the low byte
  EXPECT_EQ(vb::toQColor(0x00C00000), QColor(0x00, 0x00, 0xC0));
  EXPECT_EQ(vb::toQColor(vb::kInfoBackground), QColor(0xFF, 0xFF, 0xE1));
  EXPECT_EQ(vb::toQColor(vb::kWindowBackground), QColor(0xFF, 0xFF, 0xFF));
  // a marked card frame must look plainly different from an unmarked one
  EXPECT_GT(vb::toQColor(vb::k3DLight).lightness() - vb::toQColor(vb::kButtonShadow).lightness(), 40);
}

}  // namespace
