/*
 * Exercises the vb controls on a fixed 792×573 window. It covers widgets built lazily when their
 * screen first shows, mouse events, stacking and click pass-through, option groups, scroll bar
 * change events, cursors, focus, shape painting and text boxes. Control positions are in twips, at
 * 15 to a pixel, so {150,150,1500,450} becomes a 100×30 widget at 10,10. The ControlsTest fixture
 * shows the window, realizes the control tree and waits for exposure, and each test adds its own
 * controls under the visible frame. toggleMark and addToCaption are tested with no window at all.
 */
#include "common/controls.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include "support/ui.h"

namespace {

// A window with one visible screen and one hidden screen.
class ControlsTest : public ::testing::Test {
 protected:
  // Realizing the tree after show gives a widget to each control whose screen is visible. Waiting
  // for exposure keeps grabs and clicks from running against a window that has not yet been
  // painted.
  void SetUp() override {
    window.setFixedSize(792, 573);
    window.show();
    root.realizeTree();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  vb::Form root{&window, vb::kBlue};
  // 11880 × 8595 twips is 792 × 573 pixels, which is exactly the window's size.
  vb::Frame shown{&root, {0, 0, 11880, 8595}, vb::kWhite};
};

TEST_F(ControlsTest, WidgetsAreMadeOnlyWhenTheirScreenFirstShows) {
  vb::Frame hidden(&root, {0, 0, 11880, 8595}, vb::kRed);
  hidden.hide();
  vb::CommandButton button(&hidden, {150, 150, 1500, 450}, "GIOCO");
  vb::Label inner(&hidden, {150, 1500, 1500, 300}, "x");
  inner.hide();
  root.realizeTree();
  // Realizing the tree leaves a hidden screen and its children without widgets.
  EXPECT_EQ(hidden.widget(), nullptr);
  EXPECT_EQ(button.widget(), nullptr);

  // A property set before the widget exists must carry over to the widget once it is made.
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
    // Coordinates reach onMouseDown in twips: the press at pixel 50,15 arrives as 750,225.
    EXPECT_FLOAT_EQ(x, 50 * 15.0f);
    EXPECT_FLOAT_EQ(y, 15 * 15.0f);
  };
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    QTest::mouseClick(button.widget(), b, {}, QPoint(50, 15));
  EXPECT_EQ(clicks, 1);
  // The left, right and middle buttons arrive as codes 1, 2 and 4. Only the left button fires
  // onClick.
  EXPECT_EQ(downs, (std::vector<int>{1, 2, 4}));

  // A disabled button ignores the click.
  button.setEnabled(false);
  QTest::mouseClick(button.widget(), Qt::LeftButton, {}, QPoint(50, 15));
  EXPECT_EQ(clicks, 1);
}

// The control made later lies on top. Hiding it lets the next click reach the control beneath.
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

// The button is made first and the label is shown first, yet the button still lies on top of the
// label.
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
  // A right click does not select an option button.
  QTest::mouseClick(a2.widget(), Qt::RightButton);
  EXPECT_TRUE(a1.value());
}

// With minimum and maximum both at 30, the value starts at 30 without firing onChange.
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
  // Raising the minimum drags the value from 26 up to 28. This counts as a change, just as a call
  // to setValue does.
  bar.setMinimum(28);  // moves the value up to the new minimum
  EXPECT_EQ(bar.value(), 28);
  EXPECT_EQ(changes, 2);
  bar.setMaximum(40);
  // 99 is clamped to the maximum of 40.
  bar.setValue(99);
  EXPECT_EQ(bar.value(), 40);
  EXPECT_EQ(changes, 3);

  // the widget shows every new range and value
  auto* qbar = static_cast<QAbstractSlider*>(bar.widget());
  EXPECT_EQ(qbar->minimum(), 28);
  EXPECT_EQ(qbar->maximum(), 40);
  EXPECT_EQ(qbar->value(), 40);

  // the player's click on the track arrives through the widget
  qbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // One single step down moves the value from 40 to 39. It arrives through the widget, and it
  // still fires onChange.
  EXPECT_EQ(bar.value(), 39);
  EXPECT_EQ(changes, 4);
}

TEST_F(ControlsTest, AScrollBarOpensNoMenuOnARightClick) {
  vb::ScrollBar bar(&shown, {0, 0, 3000, 255}, Qt::Horizontal);
  bar.setMaximum(40);
  bar.show();
  // a menu would wait for the player in a loop of its own: close it should one open
  bool opened = false;
  // The timer closes any popup after 200 ms. A context menu therefore cannot block the test in its
  // own event loop, and it is recorded as opened.
  QTimer::singleShot(200, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      opened = true;
      popup->close();
    }
  });
  // through the window, as the desktop sends it: there a right press asks for the menu
  const QPoint at = bar.widget()->mapTo(&window, bar.widget()->rect().center());
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
  EXPECT_FALSE(opened);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ControlsTest, CursorsAreCopiedFromTheirCarrier) {
  vb::Label carrier(&shown, {0, 0, 600, 300});
  carrier.setMouseIcon(vb::Pointer::Hand);
  vb::CommandButton button(&shown, {0, 600, 600, 300});
  carrier.show();
  button.show();
  // A carrier only holds the pointer. giveCursor copies that pointer onto another control, which
  // then shows it as a bitmap cursor with the hand's hot spot at 12,1.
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

// The colour painted at a point of the window.
QColor pixelAt(QWidget& window, QPoint at) { return window.grab().toImage().pixelColor(at); }

// Counts the paints a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // Returns false so that every paint still reaches the widget after it is counted.
    return false;
  }
};

TEST_F(ControlsTest, AShapeDrawsItsBorderInItsWidthAndColourAndIsTransparentOrFilledInside) {
  // 20..59 x 20..59 pixels, a border 5 pixels wide
  vb::Shape frame(&shown, {300, 300, 600, 600}, vb::kRed, 5);
  frame.show();
  for (int d = 0; d < 5; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(pixelAt(window, {20 + d, 40}), QColor(Qt::red));
    EXPECT_EQ(pixelAt(window, {59 - d, 40}), QColor(Qt::red));
    EXPECT_EQ(pixelAt(window, {40, 20 + d}), QColor(Qt::red));
    EXPECT_EQ(pixelAt(window, {40, 59 - d}), QColor(Qt::red));
  }
  // Pixel 25 lies just inside the 5-pixel border and pixel 19 lies just outside it. Both show the
  // white screen while the shape is transparent.
  EXPECT_EQ(pixelAt(window, {25, 40}), QColor(Qt::white));  // the screen shows through
  EXPECT_EQ(pixelAt(window, {19, 40}), QColor(Qt::white));

  frame.setBackColor(vb::kActiveBorder);
  frame.setOpaque(true);
  EXPECT_EQ(pixelAt(window, {40, 40}), vb::toQColor(vb::kActiveBorder));
  // Filling the shape leaves the border in its own colour: pixel 24 is still red.
  EXPECT_EQ(pixelAt(window, {24, 40}), QColor(Qt::red));
}

TEST_F(ControlsTest, AShapeLiesBeneathThePicturesAndButtonsOfItsContainerAndTakesNoClick) {
  vb::PictureBox picture(&shown, {300, 300, 300, 300}, vb::kGreen, 0);
  vb::CommandButton button(&shown, {900, 300, 300, 300}, QString(), vb::kBlue);
  // The panel is made last, yet it is drawn beneath the picture and the button. Its opaque yellow
  // shows only where neither of them lies.
  vb::Shape panel(&shown, {150, 150, 1500, 600}, vb::kBlack, 5);  // made last, over both
  panel.setOpaque(true);
  panel.setBackColor(vb::kYellow);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&picture, &button, &panel}) c->show();
  EXPECT_EQ(pixelAt(window, {25, 25}), QColor(Qt::green));
  EXPECT_EQ(pixelAt(window, {65, 25}), QColor(Qt::blue));
  EXPECT_EQ(pixelAt(window, {50, 35}), QColor(Qt::yellow));

  // a press on the shape reaches the screen beneath it
  int screenDowns = 0;
  shown.onMouseDown = [&](int, int, float, float) { ++screenDowns; };
  // A press on the panel's border or fill reaches the frame beneath, so the frame counts 2
  // presses.
  EXPECT_EQ(ui::widgetAt(window, {12, 12}), shown.widget());
  ui::clickAt(window, {12, 12});
  ui::clickAt(window, {50, 35});
  EXPECT_EQ(screenDowns, 2);
}

TEST_F(ControlsTest, AShapeRepaintsAsSoonAsItsColoursChange) {
  vb::Shape frame(&shown, {300, 300, 600, 600}, vb::kRed, 5);
  frame.show();
  QTest::qWait(20);  // the first paint
  PaintCounter counter;
  frame.widget()->installEventFilter(&counter);

  // Setting the colour the shape already has causes no repaint.
  frame.setBorderColor(vb::kRed);  // the same colour: nothing to paint
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);

  // A real change is repainted exactly once. 0x000080FF paints as orange.
  frame.setBorderColor(0x000080FF);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(pixelAt(window, {22, 40}), QColor(0xFF, 0x80, 0x00));

  frame.setOpaque(true);
  QApplication::processEvents();
  const int before = counter.paints;
  // Once the shape is opaque, a new back colour also repaints it once.
  frame.setBackColor(vb::kCyan);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, before + 1);
  EXPECT_EQ(pixelAt(window, {40, 40}), QColor(Qt::cyan));
}

TEST_F(ControlsTest, ATextBoxShowsItsLinesAndKeepsItsTextFromTheMouse) {
  const QString text = QStringLiteral("prima riga \r\nseconda riga \r\nterza riga \r\nquarta.");
  vb::TextBox box(&shown, {1080, 6480, 4215, 1095}, text);
  box.show();
  auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
  ASSERT_NE(edit, nullptr);
  const QStringList lines = {"prima riga ", "seconda riga ", "terza riga ", "quarta."};
  auto shownLines = [edit] {
    QStringList out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
  };
  EXPECT_EQ(shownLines(), lines);
  // The box splits its text into blocks at each CR LF, but text() still returns the original
  // string.
  EXPECT_EQ(box.text(), text);  // kept with its carriage returns

  // Clicks, a double click, typing and Delete change neither the shown lines nor the text. The box
  // stays read-only and never takes focus.
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::keyClicks(edit->viewport(), "xyz");
  QTest::keyClick(edit->viewport(), Qt::Key_Delete);
  EXPECT_EQ(shownLines(), lines);
  EXPECT_EQ(box.text(), text);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(ControlsTest, ATextBoxOfFourLinesShowsThemAllWithoutScrollBars) {
  const QString text = QStringLiteral(
      "In questo gioco, tramite sostituzioni e scambi di \r\npedine simildomino, si deve formare una catena \r\n"
      "con queste pedine correlate tra loro come nel \r\ndomino. Ogni legame vale 1 punto.\r\n");
  vb::TextBox box(&shown, {1080, 6480, 4215, 1095}, text);
  box.setFont(vb::font::sansBold8);
  box.show();
  auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
  EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
  // every line lies whole inside the box, unwrapped
  const QTextBlock last = edit->document()->findBlockByNumber(3);
  ASSERT_TRUE(last.isValid());
  // The fourth line's bottom must lie within the viewport, and no block may wrap to a second line.
  EXPECT_LE(edit->cursorRect(QTextCursor(last)).bottom(), edit->viewport()->height());
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) EXPECT_LE(b.layout()->lineCount(), 1);
}

TEST(ControlHelpers, TheMarkToggleActsOncePerClick) {
  constexpr vb::Colour plain = vb::k3DLight, marked = vb::kButtonShadow;
  struct Case {
    vb::Colour before, after;
    std::int16_t latch;
  };
  // toggleMark swaps plain and marked and leaves the latch at 0. A colour that is neither plain
  // nor marked is left as it is, and the latch is set to 1.
  for (Case c : {Case{plain, marked, 0}, Case{marked, plain, 0}, Case{vb::kGreen, vb::kGreen, 1}}) {
    vb::Frame frame(nullptr, {}, c.before);
    std::int16_t latch = 0;
    vb::toggleMark(frame, latch, plain, marked);
    EXPECT_EQ(frame.backColor(), c.after) << c.before;
    EXPECT_EQ(latch, c.latch) << c.before;
  }
}

TEST(ControlHelpers, AScoreInACaptionAddsUp) {
  vb::Label score(nullptr, {});
  // An empty caption counts as 0. So 0 + 3 = 3, then 3 − 5 = −2, and the result is written back as
  // the caption.
  EXPECT_EQ(vb::addToCaption(score, 3), 3);  // no text counts as 0
  EXPECT_EQ(vb::addToCaption(score, -5), -2);
  EXPECT_EQ(score.caption(), "-2");
}

}  // namespace
