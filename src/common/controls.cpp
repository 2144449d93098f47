/*
 * Implements the painted controls and the few that wrap a Qt widget. Each Control keeps its
 * properties in fields; its setters compare, store, and then repaint or refresh only once a widget
 * exists. realize makes the widget when the control is visible and its parent already has one.
 * Container::realized then realizes the children, so a Form built around its window spreads
 * widgets down the tree. A ControlWidget paints through its control and passes the mouse to it.
 * The control turns presses, releases and moves into the handler calls, with button and shift
 * codes and positions in twips.
 */
#include "common/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace vb {
namespace {

// The widget behind every painted control: it paints through the control and hands
// it the mouse. It takes the mouse events it gets, so a container hears only the
// moves over its own background, and it never takes the keyboard focus.
class ControlWidget : public QWidget {
 public:
  ControlWidget(Control* control, QWidget* parent) : QWidget(parent), control_(control) {
    // Without tracking, Qt sends moves only while a button is held, so onMouseMove would not fire
    // while the pointer merely passes over.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  // The painter covers exactly this widget, which is why each paint() takes its size from
  // p.device().
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    control_->paint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    control_->mousePress(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    control_->mouseRelease(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    control_->mouseMove(e);
  }
  // A button hidden by its own handler never hears its release.
  void hideEvent(QHideEvent*) override { control_->cancelPress(); }

 private:
  // Not owned: the control deletes this widget in its destructor, never the reverse.
  Control* control_;
};

// Presses and releases pass e->button(), the one button that changed; moves pass e->buttons(),
// every button held. Left and right held together give 3.
int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

// Ctrl and Alt held together give 6.
int shiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

// Turns a pixel offset within the widget into twips by multiplying by kTwipsPerPixel.
float tw(qreal pixels) { return float(pixels * kTwipsPerPixel); }

// The raised edges of a button.
void bevel(QPainter& p, const QRect& r) {
  // right() and bottom() are the last pixels inside the rectangle. So the dark outer line lies on
  // the edge, and the grey inner one lies one pixel in from it.
  const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
  p.setPen(QColor(0xFF, 0xFF, 0xFF));
  p.drawLine(l, t, rr - 1, t);
  p.drawLine(l, t, l, b - 1);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawLine(l, b, rr, b);
  p.drawLine(rr, t, rr, b);
  p.setPen(QColor(0xE3, 0xE3, 0xE3));
  p.drawLine(l + 1, t + 1, rr - 2, t + 1);
  p.drawLine(l + 1, t + 1, l + 1, b - 2);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawLine(l + 1, b - 1, rr - 1, b - 1);
  p.drawLine(rr - 1, t + 1, rr - 1, b - 1);
}

// The one-pixel black line of a bordered picture box or label.
void singleBorder(QPainter& p, const QRect& r) {
  p.setPen(QColor(0, 0, 0));
  p.setBrush(Qt::NoBrush);
  // A stroked QRect covers its size plus the pen width, so shrinking by one keeps the one-pixel
  // line inside the widget.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Align::Left and any value outside the enum both end at AlignLeft.
Qt::Alignment qtAlign(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Container* parent, Rect rect) : parent_(parent), rect_(rect) {
  // Construction order is the children's order, which decides stacking in placeInStack.
  if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // widget_ is a QPointer, so if Qt has already destroyed the widget with its parent, data() is
  // null and the delete does nothing.
  delete widget_.data();
}

// Each edge is converted on its own and the size is their difference. Two controls whose twip
// edges touch therefore also touch in pixels. The parent's inset moves children inside a
// PictureBox border.
QRect Control::pixelRect() const {
  const int inset = parent_ ? parent_->clientInset() : 0;
  const int l = px(rect_.left), t = px(rect_.top);
  return QRect(l + inset, t + inset, px(rect_.left + rect_.width) - l, px(rect_.top + rect_.height) - t);
}

void Control::move(int left, int top) { setRect({left, top, rect_.width, rect_.height}); }

void Control::setRect(Rect rect) {
  if (rect == rect_) return;
  rect_ = rect;
  // Before the widget exists only rect_ changes; realize applies it later.
  if (widget_) widget_->setGeometry(pixelRect());
}

// Hiding an unmade control makes no widget. Showing one calls realize, which still waits until the
// parent has a widget.
void Control::setVisible(bool visible) {
  visible_ = visible;
  if (widget_)
    widget_->setVisible(visible);
  else if (visible)
    realize();
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Clearing the press keeps a button from staying drawn down and from clicking on a later
  // release.
  if (!enabled) pressed_ = false;
  if (widget_) {
    widget_->setEnabled(enabled);
    repaint();
  }
}

void Control::setBackColor(Colour c) {
  if (back_ == c) return;  // nothing to repaint
  back_ = c;
  repaint();
}

void Control::setForeColor(Colour c) {
  if (fore_ == c) return;
  fore_ = c;
  repaint();
}

void Control::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  // refresh, not repaint: ScrollBar and TextBox override refresh to push properties into their own
  // Qt widgets.
  refresh();
}

void Control::setFont(const Font& font) {
  if (font_ == font) return;
  font_ = font;
  applyFont();
}

void Control::setAlignment(Align a) {
  if (align_ == a) return;
  align_ = a;
  repaint();
}

void Control::setPicture(const Picture& picture) {
  if (picture_ == picture) return;
  picture_ = picture;
  repaint();
}

void Control::setBorderStyle(int style) {
  if (border_ == style) return;
  border_ = style;
  repaint();
}

void Control::setMouseIcon(Pointer icon) {
  if (icon_ == icon) return;
  icon_ = icon;
  applyCursor();
}

void Control::setCustomPointer(bool custom) {
  if (custom_ == custom) return;
  custom_ = custom;
  applyCursor();
}

// The fields are set directly so the cursor is applied once, not once per setter.
void Control::giveCursor(const Control& carrier) {
  if (custom_ && icon_ == carrier.mouseIcon()) return;  // it shows that cursor already
  custom_ = true;
  icon_ = carrier.mouseIcon();
  applyCursor();
}

void Control::repaint() {
  if (widget_) widget_->update();
}

void Control::cancelPress() { pressed_ = false; }

void Control::refresh() {
  if (widget_) widget_->update();
}

void Control::applyFont() {
  if (!widget_) return;
  widget_->setFont(toQFont(font_));
  refresh();
}

void Control::applyOpacity() {
  // Only ControlWidgets get the attribute; a QScrollBar or QPlainTextEdit keeps Qt's own painting.
  // WA_OpaquePaintEvent stops Qt painting beneath the widget, which fits only when paint covers
  // every pixel. A transparent label or a hollow shape must let its container show through.
  if (widget_ && dynamic_cast<ControlWidget*>(widget_.data())) widget_->setAttribute(Qt::WA_OpaquePaintEvent, paintsWhole());
}

void Control::applyCursor() {
  if (!widget_) return;
  // The picture shows only when both are set. Otherwise unsetCursor lets the widget take its
  // parent's cursor.
  if (custom_ && icon_ != Pointer::None)
    widget_->setCursor(cursorFor(icon_));
  else
    widget_->unsetCursor();
}

QWidget* Control::makeWidget(QWidget* parentWidget) { return new ControlWidget(this, parentWidget); }

// Form adopts its window as its widget, so it is the root; every other control needs a realized
// parent. Geometry, enabled state, font, opacity and cursor are applied before show, so the widget
// never appears with defaults. realized() runs last because the children of a container need this
// widget to exist.
void Control::realize() {
  if (widget_ || !visible_ || !parent_ || !parent_->widget_) return;
  widget_ = makeWidget(parent_->widget_);
  widget_->setGeometry(pixelRect());
  widget_->setEnabled(enabled_);
  widget_->setFont(toQFont(font_));
  applyOpacity();
  applyCursor();
  refresh();
  placeInStack();
  widget_->show();
  realized();
}

// Later controls lie above earlier ones, and lightweight ones beneath all the others.
void Control::placeInStack() {
  // Finds the lowest realized sibling that should lie above this control and stacks under it; with
  // none, it goes to the top. For siblings [label A, button B, label C], realizing C: B differs in
  // kind and C is lightweight, so B is above. A is the same kind with a lower index, so it is not.
  // C goes under B.
  const auto& siblings = parent_->children_;
  const auto mine = std::find(siblings.begin(), siblings.end(), this) - siblings.begin();
  auto above = [&](std::ptrdiff_t i) {
    const Control* c = siblings[std::size_t(i)];
    // Between kinds, the other control is above exactly when this one is lightweight.
    if (c->lightweight() != lightweight()) return lightweight();
    return i > mine;
  };
  const Control* next = nullptr;
  std::ptrdiff_t nextIndex = 0;
  for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(siblings.size()); ++i) {
    const Control* c = siblings[std::size_t(i)];
    if (c == this || !c->widget_ || !above(i)) continue;
    // the lowest of the controls above this one
    if (!next || (c->lightweight() != next->lightweight() ? c->lightweight() : i < nextIndex)) {
      next = c;
      nextIndex = i;
    }
  }
  // Unrealized siblings were skipped; each places itself when it realizes.
  if (next)
    widget_->stackUnder(next->widget_);
  else
    widget_->raise();
}

// A plain Control draws nothing.
void Control::paint(QPainter&) {}

// Only the left button counts as a press, for the click test and for showsPress controls.
void Control::mousePress(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  if (showsPress()) repaint();
  if (onMouseDown) onMouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), tw(e->position().x()), tw(e->position().y()));
}

void Control::mouseRelease(QMouseEvent* e) {
  // Computed before pressed_ is cleared. A click needs a left press that started here and a left
  // release inside the widget, so dragging off before letting go gives no click.
  const bool click = pressed_ && e->button() == Qt::LeftButton && widget_ && widget_->rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) pressed_ = false;
  if (showsPress()) repaint();
  if (onMouseUp) onMouseUp(buttonCode(e->button()), shiftCode(e->modifiers()), tw(e->position().x()), tw(e->position().y()));
  // onClick comes after onMouseUp and only while the control is enabled.
  if (click && enabled_ && onClick) onClick();
}

void Control::mouseMove(QMouseEvent* e) {
  if (onMouseMove) onMouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), tw(e->position().x()), tw(e->position().y()));
}

// ---------------------------------------------------------------- helpers

void style(Control& c, Colour back, Colour fore, const Font& font, Align align) {
  c.setBackColor(back);
  c.setForeColor(fore);
  c.setFont(font);
  c.setAlignment(align);
}

// toInt gives 0 for text that is not a number. A caption of "120" with n = -5 becomes "115" and
// returns 115.
int addToCaption(Control& c, int n) {
  const int score = c.caption().toInt() + n;
  c.setCaption(QString::number(score));
  return score;
}

void toggleMark(Control& frame, std::int16_t& latch, Colour plain, Colour marked) {
  // The latch is set at entry, so its earlier value never matters.
  latch = 1;
  if (latch == 1 && frame.backColor() == plain) {
    frame.setBackColor(marked);
    latch = 0;
  }
  if (frame.backColor() == marked && latch == 1) {
    frame.setBackColor(plain);
    latch = 0;
  }
}

// ---------------------------------------------------------------- Container

Container::~Container() {
  // Children are not deleted here. Clearing their parent_ keeps their own destructors from
  // touching this list once it is gone.
  for (Control* c : children_) c->parent_ = nullptr;
}

// Runs once this container's widget exists; each child container repeats it for its own children.
void Container::realized() {
  // copy: a child's handler could add controls, though none does
  const auto list = children_;
  for (Control* c : list) c->realize();
}

// ---------------------------------------------------------------- Form

Form::Form(QWidget* window, Colour back) : Container(nullptr, {0, 0, twips(window->width()), twips(window->height())}) {
  // The window becomes widget_, so realize of the children can use it as their parent widget.
  adoptWidget(window);
  setBackColor(back);
  QPalette pal = window->palette();
  // The window has no ControlWidget to paint it, so its palette and auto-fill paint the back
  // colour.
  pal.setColor(QPalette::Window, toQColor(back));
  window->setPalette(pal);
  window->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container* parent, Rect rect, Colour back, const QString& caption, int borderStyle) : Container(parent, rect) {
  setBackColor(back);
  setCaption(caption);
  // A caption forces border style 1, whatever style was passed.
  setBorderStyle(borderStyle || !caption.isEmpty() ? 1 : 0);
}

void Frame::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  p.fillRect(r, toQColor(backColor()));
  if (!borderStyle()) return;
  const QFontMetrics fm = p.fontMetrics();
  // Half the font height puts the edge line through the middle of the caption.
  const int top = caption().isEmpty() ? 0 : fm.height() / 2;
  // an etched edge
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  // The grey rectangle and the white one a pixel lower and to the right make the etched edge. The
  // -2 leaves room for that offset.
  p.drawRect(QRect(0, top, r.width() - 2, r.height() - top - 2));
  p.setPen(QColor(0xFF, 0xFF, 0xFF));
  p.drawRect(QRect(1, top + 1, r.width() - 2, r.height() - top - 2));
  if (!caption().isEmpty()) {
    // A box of back colour starting 6 pixels in, 4 pixels wider than the text, cuts the edge line
    // behind the caption.
    const QRect text(6, 0, fm.horizontalAdvance(caption()) + 4, fm.height());
    p.fillRect(text, toQColor(backColor()));
    p.setPen(toQColor(foreColor()));
    p.drawText(text, Qt::AlignCenter, caption());
  }
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Container* parent, Rect rect, Colour back, int borderStyle) : Container(parent, rect) {
  setBackColor(back);
  setBorderStyle(borderStyle);
}

void PictureBox::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  p.fillRect(r, toQColor(backColor()));
  const int inset = clientInset();
  // The picture starts at the inset, so a border of style 1 does not cover its first row and
  // column; the border is drawn after it.
  if (!picture().isEmpty()) p.drawPixmap(inset, inset, pixmapOf(picture()));
  if (borderStyle()) singleBorder(p, r);
}

// ---------------------------------------------------------------- Label

Label::Label(Container* parent, Rect rect, const QString& caption) : Control(parent, rect) { setCaption(caption); }

// No early return: paintsWhole follows transparent_, so the opacity attribute is refreshed each
// time.
void Label::setTransparent(bool t) {
  transparent_ = t;
  applyOpacity();
  repaint();
}

void Label::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  if (!transparent_) p.fillRect(r, toQColor(backColor()));
  QRect text = r;
  if (borderStyle()) {
    singleBorder(p, r);
    text.adjust(1, 1, -1, -1);
  }
  p.setPen(enabled() ? toQColor(foreColor()) : QColor(0xA0, 0xA0, 0xA0));
  // Text starts at the top and wraps; a border moves it one pixel in.
  p.drawText(text, qtAlign(alignment()) | Qt::AlignTop | Qt::TextWordWrap, caption());
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Container* parent, Rect rect, const QString& caption, Colour back) : Control(parent, rect) {
  setCaption(caption);
  setBackColor(back);
  setAlignment(Align::Center);
}

void CommandButton::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  // A disabled button never looks pressed.
  const bool down = pressed() && enabled();
  p.fillRect(r, toQColor(backColor()));
  const int shift = down ? 1 : 0;
  if (!picture().isEmpty()) {
    const QPixmap& pm = pixmapOf(picture());
    // The picture is centred and moves one pixel right and down while pressed. A 32-pixel picture
    // in a 60-pixel button sits at x 14, or 15 when down.
    const QPoint at((r.width() - pm.width()) / 2 + shift, (r.height() - pm.height()) / 2 + shift);
    if (enabled()) {
      p.drawPixmap(at, pm);
    } else {
      // A disabled picture is drawn at 45% opacity.
      p.setOpacity(0.45);
      p.drawPixmap(at, pm);
      p.setOpacity(1.0);
    }
  } else if (!caption().isEmpty()) {
    const QRect text = r.adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (enabled()) {
      p.setPen(toQColor(foreColor()));
      p.drawText(text, flags, caption());
    } else {
      // A white copy one pixel down and right under grey text gives the etched look of disabled
      // text.
      p.setPen(QColor(0xFF, 0xFF, 0xFF));
      p.drawText(text.translated(1, 1), flags, caption());
      p.setPen(QColor(0xA0, 0xA0, 0xA0));
      p.drawText(text, flags, caption());
    }
  }
  if (down) {
    // When down, a dark outer line and a grey inner one replace the raised bevel.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(r.adjusted(1, 1, -2, -2));
  } else {
    bevel(p, r);
  }
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container* parent, Rect rect, const QString& caption, bool value) : Control(parent, rect) {
  setCaption(caption);
  value_ = value;
}

void OptionButton::setValue(bool value) {
  // Only a true value clears the others, and only those in the same container. Setting false can
  // leave a group with none selected.
  if (value && parent()) {
    for (Control* c : parent()->children()) {
      auto* other = dynamic_cast<OptionButton*>(c);
      if (other && other != this && other->value_) {
        other->value_ = false;
        other->repaint();
      }
    }
  }
  value_ = value;
  repaint();
}

void OptionButton::mouseRelease(QMouseEvent* e) {
  // The same click test as Control::mouseRelease, run before the base clears pressed_. The value
  // therefore changes before onClick runs, and onClick sees the new selection.
  if (pressed() && e->button() == Qt::LeftButton && enabled() && widget() && widget()->rect().contains(e->position().toPoint()))
    setValue(true);
  Control::mouseRelease(e);
}

void OptionButton::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  p.fillRect(r, toQColor(backColor()));
  // The circle is 13 pixels wide and centred vertically. The inner dot, inset 4 on each side, is 5
  // by 5.
  const int d = 13;
  const QRect dot(2, (r.height() - d) / 2, d, d);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawEllipse(dot.adjusted(0, 0, -1, -1));
  if (value_) {
    p.setBrush(QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(dot.adjusted(4, 4, -4, -4));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(enabled() ? toQColor(foreColor()) : QColor(0xA0, 0xA0, 0xA0));
  p.drawText(r.adjusted(d + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption());
}

// ---------------------------------------------------------------- Image

Image::Image(Container* parent, Rect rect, const Picture& picture, bool stretch) : Control(parent, rect), stretch_(stretch) {
  setPicture(picture);
}

void Image::paint(QPainter& p) {
  // An empty picture draws nothing; the container shows through, since Image does not report
  // painting the whole rectangle.
  if (picture().isEmpty()) return;
  const QPixmap& pm = pixmapOf(picture());
  if (stretch_)
    p.drawPixmap(QRect(0, 0, p.device()->width(), p.device()->height()), pm);
  else
    p.drawPixmap(0, 0, pm);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Container* parent, Rect rect, Colour border, int borderWidth)
    : Control(parent, rect), borderColour_(border), borderWidth_(borderWidth) {}

void Shape::setBorderColor(Colour c) {
  if (borderColour_ == c) return;
  borderColour_ = c;
  repaint();
}

void Shape::setBorderWidth(int w) {
  if (borderWidth_ == w) return;
  borderWidth_ = w;
  repaint();
}

void Shape::setOpaque(bool opaque) {
  if (opaque_ == opaque) return;
  opaque_ = opaque;
  applyOpacity();
  repaint();
}

QWidget* Shape::makeWidget(QWidget* parentWidget) {
  QWidget* w = Control::makeWidget(parentWidget);
  // Clicks and moves pass through to whatever lies beneath the shape.
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  return w;
}

void Shape::paint(QPainter& p) {
  const QRect r(0, 0, p.device()->width(), p.device()->height());
  if (opaque_) p.fillRect(r, toQColor(backColor()));
  // At least one line; each pass draws a rectangle one pixel further in, so a width of 3 gives
  // three nested outlines.
  const int w = std::max(1, borderWidth_);
  for (int i = 0; i < w; ++i) {
    p.setPen(toQColor(borderColour_));
    p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
  }
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Container* parent, Rect rect, Qt::Orientation orientation)
    : Control(parent, rect), orientation_(orientation) {}

void ScrollBar::setMinimum(int m) {
  if (m == min_) return;
  min_ = m;
  rangeChanged();
}

void ScrollBar::setMaximum(int m) {
  if (m == max_) return;
  max_ = m;
  rangeChanged();
}

// The clamp uses the lower and higher bound, so a reversed range works too. With min 10, max 0 and
// value 15, the value becomes 10 and onChange runs.
void ScrollBar::rangeChanged() {
  // a new range may move the value
  const int v = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  const bool changed = v != value_;
  value_ = v;
  refresh();
  if (changed && onChange) onChange();
}

void ScrollBar::setValue(int v) {
  // The same clamp as a new range; an unchanged value returns without refresh or onChange.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  refresh();
  if (onChange) onChange();
}

void ScrollBar::setSmallChange(int c) {
  if (c == small_) return;
  small_ = c;
  refresh();
}

void ScrollBar::setLargeChange(int c) {
  if (c == large_) return;
  large_ = c;
  refresh();
}

QWidget* ScrollBar::makeWidget(QWidget* parentWidget) {
  auto* bar = new QScrollBar(orientation_, parentWidget);
  bar->setTracking(false);  // the value changes when the thumb is let go
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setContextMenuPolicy(Qt::NoContextMenu);  // no menu of its own: it would wait for the player
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int v) {
    // During refresh, setRange can clamp the bar's own value and emit valueChanged with a value
    // that is not value_. The guard keeps that from reaching setValue and onChange.
    if (!syncing_) setValue(v);
  });
  return bar;
}

void ScrollBar::refresh() {
  Control::refresh();
  auto* bar = qobject_cast<QScrollBar*>(widget());
  if (!bar) return;
  syncing_ = true;
  // Qt gets an ascending range, and the inverted appearance puts larger values at the start when
  // the minimum is the larger bound.
  bar->setInvertedAppearance(min_ > max_);
  bar->setRange(std::min(min_, max_), std::max(min_, max_));
  bar->setSingleStep(small_);
  bar->setPageStep(large_);
  bar->setValue(value_);
  syncing_ = false;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Container* parent, Rect rect, const QString& text) : Control(parent, rect) {
  setBackColor(kWindowBackground);
  setForeColor(kWindowText);
  setCaption(text);
}

QWidget* TextBox::makeWidget(QWidget* parentWidget) {
  auto* edit = new QPlainTextEdit(parentWidget);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setTextInteractionFlags(Qt::NoTextInteraction);
  // An arrow, not a text cursor, over a box the player cannot edit.
  edit->viewport()->setCursor(Qt::ArrowCursor);
  // A box of a few fixed lines: no scroll bars take its room.
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return edit;
}

// Colour setters call repaint, so it goes through refresh to reach the palette.
void TextBox::repaint() { refresh(); }

void TextBox::refresh() {
  Control::refresh();
  auto* edit = qobject_cast<QPlainTextEdit*>(widget());
  if (!edit) return;
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, toQColor(backColor()));
  pal.setColor(QPalette::Text, toQColor(foreColor()));
  edit->setPalette(pal);
  // The widget keeps its lines without their carriage returns.
  QString shown = caption();
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // setPlainText replaces the whole document, so it runs only when the shown text differs.
  if (edit->toPlainText() != shown) edit->setPlainText(shown);
}

}  // namespace vb
