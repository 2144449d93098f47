#pragma once
// Helpers for tests that drive the real window: build it, show it headless and press
// its widgets with the mouse as a player would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/controls.h"
#include "shell/form1.h"

namespace ui {

// The widget of a control that a player can see right now.
inline QWidget* shown(const vb::Control& c) {
  QWidget* w = c.widget();
  return w && w->isVisible() ? w : nullptr;
}

// Presses and releases the button over the middle of a shown control.
inline void click(const vb::Control& c, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* w = shown(c);
  ASSERT_NE(w, nullptr) << "the control is not on screen";
  QTest::mouseClick(w, button, {}, w->rect().center());
}

inline void press(const vb::Control& c, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* w = shown(c);
  ASSERT_NE(w, nullptr) << "the control is not on screen";
  QTest::mousePress(w, button, {}, w->rect().center());
}

inline void release(const vb::Control& c, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* w = c.widget();
  ASSERT_NE(w, nullptr);
  QTest::mouseRelease(w, button, {}, w->rect().center());
}

// The widget a click at this point of the window would reach (the topmost one there).
inline QWidget* widgetAt(QWidget& window, QPoint at) {
  QWidget* w = window.childAt(at);
  return w ? w : &window;
}

// Clicks at a point of the window, reaching whatever lies on top there.
inline void clickAt(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* w = widgetAt(window, at);
  QTest::mouseClick(w, button, {}, w->mapFrom(&window, at));
}

// Moves the pointer over a shown control, at a point in its own pixels.
inline void moveOver(const vb::Control& c, QPoint at) {
  QWidget* w = shown(c);
  ASSERT_NE(w, nullptr) << "the control is not on screen";
  QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The whole room, built and shown headless for each test. The games draw from
// `randoms`, so a fixture may script a start-up deal before calling SetUp.
class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(&randoms);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override { form.reset(); }

  // How many of the twelve screens are visible.
  int visibleScreens() const {
    int n = 0;
    for (const vb::Frame* f : form->screens()) n += f->visible() ? 1 : 0;
    return n;
  }

  RandomSources randoms;
  std::unique_ptr<Form1> form;
};

}  // namespace ui
