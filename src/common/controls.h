#pragma once
// Thin controls. Each holds the properties the games read and write (position in
// twips, back and text colour, caption, picture, visible, enabled, cursor) and shows
// them through a Qt widget. The widget is made only when the control is first shown
// inside a shown container, so screens the player never opens cost no widgets.
//
// Events follow the names of the handlers: onClick for the left button; onMouseDown,
// onMouseUp and onMouseMove for any button, with the buttons (1 left, 2 right,
// 4 middle), the shift state (1 shift, 2 ctrl, 4 alt) and the pointer in twips of
// the control.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/colour.h"
#include "common/look.h"

class QPainter;
class QMouseEvent;

namespace vb {

class Container;

enum class Align { Left, Right, Center };

// Left, top, width and height in twips of the container.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

class Control {
 public:
  Control(Container* parent, Rect rect);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Container* parent() const { return parent_; }

  int left() const { return rect_.left; }
  int top() const { return rect_.top; }
  int width() const { return rect_.width; }
  int height() const { return rect_.height; }
  void move(int left, int top);
  void setRect(Rect rect);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  Colour backColor() const { return back_; }
  void setBackColor(Colour c);
  Colour foreColor() const { return fore_; }
  void setForeColor(Colour c);
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  // 0 none, 1 fixed single.
  int borderStyle() const { return border_; }
  void setBorderStyle(int style);

  // The cursor picture the control carries, and whether it shows it.
  Pointer mouseIcon() const { return icon_; }
  void setMouseIcon(Pointer icon);
  bool customPointer() const { return custom_; }
  void setCustomPointer(bool custom);
  // Marks the control to show a custom cursor and copies the carrier's picture.
  void giveCursor(const Control& carrier);

  // The widget, once the control has been shown; null before.
  QWidget* widget() const { return widget_; }

  std::function<void()> onClick;
  MouseHandler onMouseDown;
  MouseHandler onMouseUp;
  MouseHandler onMouseMove;

  // Called by the widget.
  virtual void paint(QPainter& painter);
  virtual void mousePress(QMouseEvent* e);
  virtual void mouseRelease(QMouseEvent* e);
  virtual void mouseMove(QMouseEvent* e);
  void cancelPress();

 protected:
  // Lightweight controls (labels, images, shapes) lie beneath the others of their container.
  virtual bool lightweight() const { return false; }
  // Whether the control looks different while the left button holds it down.
  virtual bool showsPress() const { return false; }
  // Whether its paint covers its whole rectangle, so nothing beneath needs painting.
  virtual bool paintsWhole() const { return false; }
  void applyOpacity();
  virtual QWidget* makeWidget(QWidget* parentWidget);
  virtual void realized() {}
  virtual void refresh();  // shows the new properties
  void applyFont();
  void applyCursor();
  virtual void repaint();
  bool pressed() const { return pressed_; }
  void realize();
  void adoptWidget(QWidget* w) { widget_ = w; }

  friend class Container;

 private:
  void placeInStack();
  QRect pixelRect() const;

  Container* parent_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  bool pressed_ = false;
  Colour back_ = kButtonFace;
  Colour fore_ = kButtonText;
  QString caption_;
  Font font_;
  Align align_ = Align::Left;
  Picture picture_;
  int border_ = 0;
  Pointer icon_ = Pointer::None;
  bool custom_ = false;
  QPointer<QWidget> widget_;
};

// A control that holds others.
class Container : public Control {
 public:
  using Control::Control;
  ~Container() override;
  const std::vector<Control*>& children() const { return children_; }
  // Pixels between the control's edge and where its children's coordinates start.
  virtual int clientInset() const { return 0; }

 protected:
  void realized() override;

 private:
  friend class Control;
  std::vector<Control*> children_;
};

// The window's client area: wraps the top-level widget that the window itself is.
class Form : public Container {
 public:
  Form(QWidget* window, Colour back);
  ~Form() override { adoptWidget(nullptr); }  // the window deletes itself
  // Makes the widgets of every visible control; called once the window is built.
  void realizeTree() { realized(); }
};

// A screen, or a group of controls with an optional caption and border.
class Frame : public Container {
 public:
  Frame(Container* parent, Rect rect, Colour back, const QString& caption = {}, int borderStyle = 0);
  void paint(QPainter& painter) override;

 protected:
  bool paintsWhole() const override { return true; }
};

// A box that shows a picture at its top-left corner and may hold controls. Its border
// (style 1) is a one-pixel black line; the picture and the children start inside it.
class PictureBox : public Container {
 public:
  PictureBox(Container* parent, Rect rect, Colour back = kButtonFace, int borderStyle = 1);
  int clientInset() const override { return borderStyle() ? 1 : 0; }
  void paint(QPainter& painter) override;

 protected:
  bool paintsWhole() const override { return true; }
};

// Text on a back colour (or on nothing, when transparent).
class Label : public Control {
 public:
  Label(Container* parent, Rect rect, const QString& caption = {});
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  void paint(QPainter& painter) override;

 protected:
  bool lightweight() const override { return true; }
  bool paintsWhole() const override { return !transparent_; }

 private:
  bool transparent_ = false;
};

// A push button that paints its own back colour and its picture, or its caption.
class CommandButton : public Control {
 public:
  CommandButton(Container* parent, Rect rect, const QString& caption = {}, Colour back = kButtonFace);
  void paint(QPainter& painter) override;

 protected:
  bool showsPress() const override { return true; }
  bool paintsWhole() const override { return true; }
};

// One of a group of option buttons: the buttons of one container exclude each other.
class OptionButton : public Control {
 public:
  OptionButton(Container* parent, Rect rect, const QString& caption, bool value = false);
  bool value() const { return value_; }
  // Selecting a button clears the others of its container.
  void setValue(bool value);
  void paint(QPainter& painter) override;
  void mouseRelease(QMouseEvent* e) override;

 protected:
  bool paintsWhole() const override { return true; }

 private:
  bool value_ = false;
};

// A picture, stretched to the control's size or shown at its top-left.
class Image : public Control {
 public:
  Image(Container* parent, Rect rect, const Picture& picture = {}, bool stretch = true);
  void paint(QPainter& painter) override;

 protected:
  bool lightweight() const override { return true; }

 private:
  bool stretch_;
};

// A rectangle outline, transparent or filled inside; it takes no mouse events.
class Shape : public Control {
 public:
  Shape(Container* parent, Rect rect, Colour border, int borderWidth = 1);
  Colour borderColor() const { return borderColour_; }
  void setBorderColor(Colour c);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  // Opaque shapes fill their inside with the back colour.
  bool opaque() const { return opaque_; }
  void setOpaque(bool opaque);
  void paint(QPainter& painter) override;

 protected:
  bool lightweight() const override { return true; }
  bool paintsWhole() const override { return opaque_; }
  QWidget* makeWidget(QWidget* parentWidget) override;

 private:
  Colour borderColour_;
  int borderWidth_;
  bool opaque_ = false;
};

// A horizontal or vertical scroll bar. onChange runs whenever the value changes: when
// the player lets go of the thumb or clicks the arrows or the track, when a handler
// sets it, and when a new minimum or maximum moves it. Not while the thumb is dragged.
class ScrollBar : public Control {
 public:
  ScrollBar(Container* parent, Rect rect, Qt::Orientation orientation);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int value() const { return value_; }
  void setMinimum(int m);
  void setMaximum(int m);
  void setValue(int v);
  int smallChange() const { return small_; }
  int largeChange() const { return large_; }
  void setSmallChange(int c);
  void setLargeChange(int c);
  std::function<void()> onChange;

 protected:
  QWidget* makeWidget(QWidget* parentWidget) override;
  void refresh() override;

 private:
  void rangeChanged();

  Qt::Orientation orientation_;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool syncing_ = false;
};

// A multi-line text box that shows its text and is not edited by the player: lines end
// in a carriage return and line feed, as the text is stored.
class TextBox : public Control {
 public:
  TextBox(Container* parent, Rect rect, const QString& text = {});
  const QString& text() const { return caption(); }
  void setText(const QString& text) { setCaption(text); }

 protected:
  QWidget* makeWidget(QWidget* parentWidget) override;
  void refresh() override;
  void repaint() override;
};

// Sets a control's back and text colours, font and alignment in one call.
void style(Control& c, Colour back, Colour fore, const Font& font, Align align = Align::Left);

// Adds n to a score kept as decimal text in a control's caption and returns the new score.
int addToCaption(Control& c, int n);

// The mark toggle of a card's button: the latch is set, and whichever test acts first
// clears it, so one click marks a plain frame or unmarks a marked one, never both.
// A frame of any other colour is left alone and the latch stays set.
void toggleMark(Control& frame, std::int16_t& latch, Colour plain, Colour marked);

// A numbered set of like controls sharing one handler.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  T& add(int index, Args&&... args) {
    auto& slot = items_[index];
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    return *slot;
  }
  T& operator[](int index) { return *items_.at(index); }
  const T& operator[](int index) const { return *items_.at(index); }
  bool contains(int index) const { return items_.count(index) != 0; }
  int size() const { return int(items_.size()); }
  template <class F>
  void forEach(F f) {
    for (auto& [index, item] : items_) f(index, *item);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace vb
