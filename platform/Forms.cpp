/*
 * Holds the state of windows and controls and reports changes to whatever view is attached;
 * without a view the objects work the same, only unseen. A setter that can refuse a value does so
 * before storing anything, so a throw leaves the object as it was. After storing it notifies the
 * view, and only then runs the handler, which therefore sees the new state and may call setters
 * itself. Setters that run handlers compare with the held value first, which ends the recursion
 * when two controls mirror each other.
 */
#include "platform/Forms.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/Numeric.h"
#include "platform/Services.h"

namespace platform {

Control::Control(Form& owner, Kind kind, std::string name)
    : form_(owner), kind_(kind), name_(std::move(name)) {
  // The form stores this plain pointer in construction order and does not own it. The derived part
  // is not built yet, so add() must not call into the control.
  owner.add(this);
}

void Control::changed() {
  if (view) view->modelChanged();
}

void Control::move(double left, double top, double width, double height) {
  if (width < 0 || height < 0) vb::Raise(vb::ErrInvalidProperty);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed();
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed();
}

void Control::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  changed();
}

void Control::setToolTip(std::string t) {
  toolTip_ = std::move(t);
  changed();
}

void Control::setForeColor(Color c) {
  // Higher bits are dropped, not refused, so a system colour reference has to go through
  // setForeColorValue. Both fields are written to keep the two getters in agreement.
  foreColor_ = c & 0xffffff;
  foreValue_ = static_cast<ColorValue>(foreColor_);
  changed();
}

void Control::setBackColor(Color c) {
  backColor_ = c & 0xffffff;
  backValue_ = static_cast<ColorValue>(backColor_);
  changed();
}

void Control::setForeColorValue(ColorValue v) {
  // Resolving comes first because it may throw; neither field has changed by then.
  foreColor_ = ResolveColorValue(v);
  foreValue_ = v;
  changed();
}

void Control::setBackColorValue(ColorValue v) {
  backColor_ = ResolveColorValue(v);
  backValue_ = v;
  changed();
}

Color ResolveColorValue(ColorValue v) {
  // The classic desktop scheme: a headless model has no theme to ask, and
  // these are the colours the references were designed against.
  static constexpr Color System[] = {
      0xc0c0c0, 0x808000, 0x800000, 0x808080, 0xc0c0c0, 0xffffff, 0x000000,
      0x000000, 0x000000, 0xffffff, 0xc0c0c0, 0xc0c0c0, 0x808080, 0x800000,
      0xffffff, 0xc0c0c0, 0x808080, 0x808080, 0x000000, 0xc0c0c0, 0xffffff,
      0x000000, 0xc0c0c0, 0x000000, 0xe1ffff,
  };
  if (v >= 0 && v <= 0xffffff) return static_cast<Color>(v);
  auto u = static_cast<std::uint32_t>(v);
  // SystemColorValue(18) is 0x80000012: the upper 24 bits match and the low byte selects entry 18.
  // 0x80000019 gives 25, past the last entry, and is refused.
  if ((u & 0xffffff00u) == 0x80000000u && (u & 0xffu) < std::size(System)) return System[u & 0xffu];
  vb::Raise(vb::ErrInvalidProperty);
}

TextBox::TextBox(Form& owner, std::string name)
    : Control(owner, Kind::TextBox, std::move(name)) {
  setBackColor(0xffffff);
}

void TextBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  changed();
  if (onChange) onChange();
}

int TextBox::filterKey(int keyAscii) {
  // The handler gets a reference to this local copy, so what it leaves there is the result. The
  // text itself is not touched here.
  if (onKeyPress) onKeyPress(keyAscii);
  return keyAscii;
}

CheckBox::CheckBox(Form& owner, std::string name)
    : Control(owner, Kind::CheckBox, std::move(name)) {}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) vb::Raise(vb::ErrInvalidProperty);
  if (v == value_) return;
  value_ = v;
  changed();
  if (onClick) onClick();
}

ScrollBar::ScrollBar(Form& owner, std::string name)
    : Control(owner, Kind::ScrollBar, std::move(name)) {}

static void CheckShort(int v) {
  if (v < -32768 || v > 32767) vb::Raise(vb::ErrInvalidProperty);
}

void ScrollBar::setRange(int min, int max) {
  CheckShort(min);
  CheckShort(max);
  min_ = min;
  max_ = max;
  // The ends may come reversed: setRange(100, 0) allows 0 to 100.
  int lo = std::min(min, max), hi = std::max(min, max);
  // The bar keeps a value inside its new range, silently, as a range change
  // never refused a value.
  int v = std::clamp(value_, lo, hi);
  // The view can hear twice. With value 50, setRange(0, 20) first reports the new range with 50
  // still held, then stores 20, reports again and runs onChange.
  changed();
  if (v != value_) {
    value_ = v;
    changed();
    if (onChange) onChange();
  }
}

void ScrollBar::setSmallChange(int v) {
  if (v < 1 || v > 32767) vb::Raise(vb::ErrInvalidProperty);
  smallChange_ = v;
  changed();
}

void ScrollBar::setLargeChange(int v) {
  if (v < 1 || v > 32767) vb::Raise(vb::ErrInvalidProperty);
  largeChange_ = v;
  changed();
}

void ScrollBar::setValue(int v) {
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (v < lo || v > hi) vb::Raise(vb::ErrInvalidProperty);
  if (v == value_) return;
  value_ = v;
  changed();
  if (onChange) onChange();
}

ComboBox::ComboBox(Form& owner, std::string name)
    : Control(owner, Kind::ComboBox, std::move(name)) {
  setBackColor(0xffffff);
}

void ComboBox::addItem(std::string text, long itemData) {
  items_.push_back({std::move(text), itemData});
  changed();
}

void ComboBox::clear() {
  items_.clear();
  // The selection is dropped without running onClick, unlike setListIndex(-1) on a selected entry.
  listIndex_ = -1;
  text_.clear();
  changed();
}

const std::string& ComboBox::list(int i) const {
  if (i < 0 || i >= listCount()) vb::Raise(vb::ErrInvalidCall);
  return items_[static_cast<std::size_t>(i)].text;
}

long ComboBox::itemData(int i) const {
  if (i < 0 || i >= listCount()) vb::Raise(vb::ErrInvalidCall);
  return items_[static_cast<std::size_t>(i)].itemData;
}

void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) vb::Raise(vb::ErrInvalidProperty);
  if (i == listIndex_) return;
  listIndex_ = i;
  text_ = i >= 0 ? items_[static_cast<std::size_t>(i)].text : std::string();
  changed();
  if (onClick) onClick();
}

void ComboBox::setText(std::string t) {
  // The first match wins among duplicates: with "A", "B", "A" and index 2 selected, setText("A")
  // moves to index 0 and runs onClick.
  int found = -1;
  for (int i = 0; i < listCount(); ++i) {
    if (items_[static_cast<std::size_t>(i)].text == t) {
      found = i;
      break;
    }
  }
  text_ = std::move(t);
  // Compared before listIndex_ is overwritten. Text that matches no entry sets the index to -1 but
  // runs no handler.
  bool selectionChanged = found != listIndex_;
  listIndex_ = found;
  changed();
  if (selectionChanged && found >= 0 && onClick) onClick();
}

CommandButton::CommandButton(Form& owner, std::string name)
    : Control(owner, Kind::Button, std::move(name)) {}

void CommandButton::click() {
  if (onClick) onClick();
}

Label::Label(Form& owner, std::string name) : Control(owner, Kind::Label, std::move(name)) {}

Frame::Frame(Form& owner, std::string name) : Control(owner, Kind::Frame, std::move(name)) {}

Form::Form(std::string name) : name_(std::move(name)) { resized(); }

Form::~Form() {
  if (view) view->formDestroyed();
}

void Form::changed() {
  if (view) view->modelChanged();
}

void Form::resized() {
  // A border larger than the window makes the inside negative: width 100 less a border of 120 is
  // -20, which becomes a canvas width of 0. Whatever alters the size, the border or sizeIsInside_
  // has to call this to keep the canvas in step.
  int w = static_cast<int>(std::lround(std::max(0.0, scaleWidth()) / TwipsPerPixel));
  int h = static_cast<int>(std::lround(std::max(0.0, scaleHeight()) / TwipsPerPixel));
  canvas.resize(w, h);
}

void Form::setCaption(std::string c) {
  caption_ = std::move(c);
  changed();
}

void Form::setLeft(double v) { move(v, top_, width_, height_); }
void Form::setTop(double v) { move(left_, v, width_, height_); }
void Form::setWidth(double v) { move(left_, top_, v, height_); }
void Form::setHeight(double v) { move(left_, top_, width_, v); }

void Form::move(double left, double top, double width, double height) {
  if (width < 0 || height < 0 || !std::isfinite(left) || !std::isfinite(top))
    vb::Raise(vb::ErrInvalidProperty);
  // Must be worked out before the fields are overwritten. A plain move leaves the canvas alone and
  // runs no onResize.
  bool sizeChanged = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (sizeChanged) resized();
  changed();
  if (sizeChanged && onResize) onResize();
}

void Form::setFrameSize(double frameWidthTwips, double frameHeightTwips) {
  if (frameWidthTwips == frameWidth_ && frameHeightTwips == frameHeight_) return;
  frameWidth_ = frameWidthTwips;
  frameHeight_ = frameHeightTwips;
  // The new border is already stored, so a later setSizeIsInside(false) computes with it.
  if (sizeIsInside_) return;  // the border lies outside the inside
  resized();
  if (onResize) onResize();
}

void Form::setSizeIsInside(bool v) {
  if (v == sizeIsInside_) return;
  sizeIsInside_ = v;
  // Width and height keep their numbers while the inside changes: with the initial values it grows
  // from 4680 by 3195 twips to 4800 by 3600.
  resized();
  changed();
  if (onResize) onResize();
}

void Form::show() {
  visible_ = true;
  if (!view) services().attach(*this);
  // Tested again because attach may leave the form without a view; the form then only counts as
  // visible.
  if (view) {
    view->showForm();
    view->bringToFront();
  }
}

void Form::hide() {
  visible_ = false;
  // The view stays attached, so the next show() uses it again.
  if (view) view->hideForm();
}

Control* Form::find(const std::string& name) const {
  // Names are compared exactly, including case; of several equal names the control constructed
  // first is returned.
  for (Control* c : controls_)
    if (c->name() == name) return c;
  return nullptr;
}

void Form::setDefaultButton(CommandButton* b) {
  default_ = b;
  changed();
}

void Form::setCancelButton(CommandButton* b) {
  cancel_ = b;
  changed();
}

void Form::setMousePointer(int shape) {
  mousePointer_ = shape;
  if (view) view->setMousePointer(shape);
}

}  // namespace platform
