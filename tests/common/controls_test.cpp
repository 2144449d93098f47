#include "common/controls.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QTest>
#include <QWidget>

#include "support/ui.h"

namespace {

// A window with one visible screen and one hidden screen.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setFixedSize(792, 573);
    window.show();
    root.realizeTree();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  vb::Form root{&window, vb::kBlue};
  vb::Frame shown{&root, {0, 0, 11880, 8595}, vb::kWhite};
};

TEST_F(ControlsTest, WidgetsAreMadeOnlyWhenTheirScreenFirstShows) {
  vb::Frame hidden(&root, {0, 0, 11880, 8595}, vb::kRed);
  hidden.hide();
  vb::CommandButton button(&hidden, {150, 150, 1500, 450}, "GIOCO");
  vb::Label inner(&hidden, {150, 1500, 1500, 300}, "x");
  inner.hide();
  root.realizeTree();
  EXPECT_EQ(hidden.widget(), nullptr);
  EXPECT_EQ(button.widget(), nullptr);

  button.setBackColor(vb::kGreen);  // properties change without a widget
  hidden.show();
  ASSERT_NE(button.widget(), nullptr);
  EXPECT_TRUE(button.widget()->isVisible());
  EXPECT_EQ(button.widget()->geometry(), QRect(10, 10, 100, 30));
  EXPECT_EQ(inner.widget(), nullptr);  // still hidden
  EXPECT_EQ(button.backColor(), vb::kGreen);
}

TEST_F(ControlsTest, ClickIsTheLeftButtonOnlyAndMouseDownHearsEveryButton) {
  vb::CommandButton button(&shown, {150, 150, 1500, 450}, "OK");
  button.show();
  int clicks = 0;
  std::vector<int> downs;
  button.onClick = [&] { ++clicks; };
  button.onMouseDown = [&](int b, int, float x, float y) {
    downs.push_back(b);
    EXPECT_FLOAT_EQ(x, 50 * 15.0f);
    EXPECT_FLOAT_EQ(y, 15 * 15.0f);
  };
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    QTest::mouseClick(button.widget(), b, {}, QPoint(50, 15));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, (std::vector<int>{1, 2, 4}));

  button.setEnabled(false);
  QTest::mouseClick(button.widget(), Qt::LeftButton, {}, QPoint(50, 15));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHiddenControlLetsTheClickThroughToTheOneBeneath) {
  vb::CommandButton lower(&shown, {150, 150, 1500, 450});
  vb::CommandButton upper(&shown, {150, 150, 1500, 450});
  lower.show();
  upper.show();
  int lowerClicks = 0, upperClicks = 0;
  lower.onClick = [&] { ++lowerClicks; };
  upper.onClick = [&] { ++upperClicks; };
  ui::clickAt(window, {50, 20});
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 0);
  upper.hide();
  ui::clickAt(window, {50, 20});
  EXPECT_EQ(lowerClicks, 1);
}

TEST_F(ControlsTest, LabelsLieBeneathButtonsWhateverTheOrder) {
  vb::CommandButton button(&shown, {150, 150, 1500, 450});
  vb::Label label(&shown, {150, 150, 1500, 450}, "sotto");
  label.show();
  button.show();
  EXPECT_EQ(window.childAt(QPoint(50, 20)), button.widget());
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerExcludeEachOther) {
  vb::Frame a(&shown, {0, 0, 3000, 3000}, vb::kWhite, "A");
  vb::Frame b(&shown, {3000, 0, 3000, 3000}, vb::kWhite, "B");
  vb::OptionButton a1(&a, {150, 450, 2000, 400}, "uno");
  vb::OptionButton a2(&a, {150, 1050, 2000, 400}, "due", true);
  vb::OptionButton b1(&b, {150, 450, 2000, 400}, "tre", true);
  a.show();
  b.show();
  QTest::mouseClick(a1.widget(), Qt::LeftButton);
  EXPECT_TRUE(a1.value());
  EXPECT_FALSE(a2.value());
  EXPECT_TRUE(b1.value());  // the other group is left alone
  QTest::mouseClick(a2.widget(), Qt::RightButton);
  EXPECT_TRUE(a1.value());
}

TEST_F(ControlsTest, ScrollBarChangeFiresOnEveryNewValueAndOnlyThen) {
  vb::ScrollBar bar(&shown, {0, 0, 3000, 255}, Qt::Horizontal);
  bar.setMinimum(30);
  bar.setMaximum(30);
  int changes = 0;
  bar.onChange = [&] { ++changes; };
  bar.show();
  EXPECT_EQ(bar.value(), 30);

  bar.setMinimum(25);
  EXPECT_EQ(changes, 0);  // the value still fits
  bar.setValue(26);
  EXPECT_EQ(changes, 1);
  bar.setValue(26);
  EXPECT_EQ(changes, 1);
  bar.setMinimum(28);  // moves the value up to the new minimum
  EXPECT_EQ(bar.value(), 28);
  EXPECT_EQ(changes, 2);
  bar.setMaximum(40);
  bar.setValue(99);
  EXPECT_EQ(bar.value(), 40);
  EXPECT_EQ(changes, 3);

  // the player's click on the track arrives through the widget
  auto* qbar = static_cast<QAbstractSlider*>(bar.widget());
  qbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(bar.value(), 39);
  EXPECT_EQ(changes, 4);
}

TEST_F(ControlsTest, CursorsAreCopiedFromTheirCarrier) {
  vb::Label carrier(&shown, {0, 0, 600, 300});
  carrier.setMouseIcon(vb::Pointer::Hand);
  vb::CommandButton button(&shown, {0, 600, 600, 300});
  carrier.show();
  button.show();
  EXPECT_NE(carrier.widget()->cursor().shape(), Qt::BitmapCursor);  // carriers show the standard pointer
  button.giveCursor(carrier);
  EXPECT_EQ(button.mouseIcon(), vb::Pointer::Hand);
  EXPECT_EQ(button.widget()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(button.widget()->cursor().hotSpot(), QPoint(12, 1));
}

TEST_F(ControlsTest, ControlsTakeNoKeyboardFocus) {
  vb::CommandButton button(&shown, {0, 0, 600, 300});
  vb::OptionButton option(&shown, {0, 600, 600, 300}, "x");
  button.show();
  option.show();
  EXPECT_EQ(button.widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(option.widget()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
