// Heavy captions: "Arial Black" is shown in a real black weight, and every caption
// written in it fits its control on every screen of the room.

#include <QFontInfo>
#include <QFontMetrics>
#include <functional>

#include "support/ui.h"

using ui::RoomTest;

namespace {

bool heavy(const vb::Font& f) { return f.name == QLatin1String("Arial Black"); }

// Every control of the window, depth first.
void forEachControl(const vb::Container& c, const std::function<void(const vb::Control&)>& f) {
  for (const vb::Control* child : c.children()) {
    f(*child);
    if (auto* inner = dynamic_cast<const vb::Container*>(child)) forEachControl(*inner, f);
  }
}

QSize pixels(const vb::Control& c) {
  return {vb::px(c.left() + c.width()) - vb::px(c.left()), vb::px(c.top() + c.height()) - vb::px(c.top())};
}

TEST(HeavyFont, IsABlackWeight) {
  const QFontInfo info(vb::toQFont(vb::font::heavy12));
  EXPECT_GE(info.weight(), int(QFont::Black)) << info.family().toStdString() << " " << info.styleName().toStdString();
  EXPECT_EQ(info.family(), "Lato");
  EXPECT_EQ(QFontInfo(vb::toQFont(vb::font::sansBold8)).weight(), int(QFont::Bold));
}

TEST_F(RoomTest, EveryHeavyCaptionFitsItsControl) {
  int checked = 0;
  forEachControl(form->root, [&](const vb::Control& c) {
    if (!heavy(c.font()) || c.caption().trimmed().isEmpty()) return;
    const QFontMetrics fm(vb::toQFont(c.font()));
    const QSize size = pixels(c);
    SCOPED_TRACE(c.caption().toStdString());
    if (dynamic_cast<const vb::Frame*>(&c)) {
      // a frame's caption sits on its top edge, six pixels in, with two pixels either side
      EXPECT_LE(fm.horizontalAdvance(c.caption()) + 10, size.width());
    } else {
      QRect room(QPoint(0, 0), size);
      if (dynamic_cast<const vb::CommandButton*>(&c)) room.adjust(3, 3, -3, -3);
      if (c.borderStyle()) room.adjust(1, 1, -1, -1);
      const QRect text = fm.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.caption());
      EXPECT_LE(text.width(), room.width());
      EXPECT_LE(text.height(), room.height());
      // no word is broken across lines
      for (const QString& word : c.caption().split(' ', Qt::SkipEmptyParts)) EXPECT_LE(fm.horizontalAdvance(word), room.width());
    }
    ++checked;
  });
  EXPECT_GT(checked, 0);
}

}  // namespace
