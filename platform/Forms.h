// Windows and controls as plain objects.
//
// The program's windows are written against these objects; the Qt side
// (platform/qt) shows them and feeds user actions back in. A control's value
// set from code runs its Change or Click handler at once, before the setter
// returns, and only when the value really changes: the panel relies on that
// when it loads files, sweeps a parameter and mirrors its sliders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

class Form;

// Mouse buttons and the Shift/Ctrl/Alt state as the handlers receive them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// A colour property as the window system takes it: an RGB colour
// (0 to &HFFFFFF) or a reference to one of the system's own colours (the
// high bit set and the colour's index, 0 to 24, in the low byte), which is
// negative as a 32-bit number.
using ColorValue = std::int32_t;
constexpr ColorValue SystemColorValue(int index) {
  return static_cast<ColorValue>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr int SystemButtonText = 18;
// The RGB colour that a colour value shows; refuses (vb::ErrInvalidProperty)
// a value that is neither an RGB colour nor a known system colour.
Color ResolveColorValue(ColorValue v);

// What a Qt view learns when the model changes under it.
class View {
 public:
  virtual ~View() = default;
  virtual void modelChanged() = 0;
};

class Control {
 public:
  enum class Kind { TextBox, CheckBox, ScrollBar, ComboBox, Button, Label, Frame };

  Control(Form& owner, Kind kind, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Form& form() const { return form_; }

  // Place and size in twips within the window's inside.
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void move(double left, double top, double width, double height);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string t);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  // The colours as they were set, system colour references kept; the two
  // above are the RGB colours they show.
  ColorValue foreColorValue() const { return foreValue_; }
  void setForeColorValue(ColorValue v);
  ColorValue backColorValue() const { return backValue_; }
  void setBackColorValue(ColorValue v);
  // A free text that holds state ("slet" on the Clean button).
  std::string tag;

  MouseHandler onMouseDown, onMouseUp;
  std::function<void()> onClick, onDblClick;

  View* view = nullptr;

 protected:
  void changed();

 private:
  Form& form_;
  Kind kind_;
  std::string name_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string caption_, toolTip_;
  Color foreColor_ = 0x000000, backColor_ = 0xc0c0c0;
  ColorValue foreValue_ = 0x000000, backValue_ = 0xc0c0c0;
};

class TextBox : public Control {
 public:
  TextBox(Form& owner, std::string name);
  const std::string& text() const { return text_; }
  // Runs onChange when the text differs from the one held.
  void setText(std::string t);
  // Key filter: receives the typed character code and may replace it
  // (0 swallows the key). Keys without a character never reach it.
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onChange, onLostFocus;
  // Typing: the Qt side asks the filter first, then writes the text.
  int filterKey(int keyAscii);

 private:
  std::string text_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name);
  // 0 unchecked, 1 checked, 2 grayed.
  int value() const { return value_; }
  // Refuses values outside 0..2; runs onClick when the value changes.
  void setValue(int v);

 private:
  int value_ = 0;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& owner, std::string name);
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setRange(int min, int max);
  void setSmallChange(int v);
  void setLargeChange(int v);
  // Refuses a value outside min..max (vb::ErrInvalidProperty) instead of
  // clamping it; runs onChange when the value changes.
  void setValue(int v);
  std::function<void()> onChange;

 private:
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class ComboBox : public Control {
 public:
  struct Item {
    std::string text;
    long itemData = 0;
  };
  ComboBox(Form& owner, std::string name);
  void addItem(std::string text, long itemData = 0);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::vector<Item>& items() const { return items_; }
  const std::string& list(int i) const;
  long itemData(int i) const;  // refuses an index outside the list
  // -1 when no entry is selected or the typed text names none.
  int listIndex() const { return listIndex_; }
  // Selects an entry (its text becomes the box's text); refuses an index
  // outside -1..count-1; runs onClick when the selection changes.
  void setListIndex(int i);
  const std::string& text() const { return text_; }
  // Typed text: selects the entry it names exactly, else index -1.
  void setText(std::string t);

 private:
  std::vector<Item> items_;
  int listIndex_ = -1;
  std::string text_;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& owner, std::string name);
  // Presses the button as a click would.
  void click();
};

class Label : public Control {
 public:
  enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
  Label(Form& owner, std::string name);
  int alignment = AlignLeft;
  bool transparentBack = false;
  // A label takes no focus: its caption's access key ("Ra&dius:") passes
  // the focus on to the control it names, the first of these that can take
  // it (shown and enabled). The key runs none of the label's handlers.
  std::vector<Control*> accessKeyTargets;
};

class Frame : public Control {
 public:
  Frame(Form& owner, std::string name);
};

class FormView : public View {
 public:
  virtual void showForm() = 0;
  virtual void hideForm() = 0;
  virtual void closeForm() = 0;
  virtual void bringToFront() = 0;
  // The mouse pointer: 0 default, 11 hourglass.
  virtual void setMousePointer(int shape) = 0;
  // The window is going away; its controls are already gone. The view must
  // not touch the form or its controls again.
  virtual void formDestroyed() {}
};

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);

  // Outer place and size in twips on the screen (the size is the inside's
  // for a window whose size is its inside).
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top, double width, double height);

  // The inside, in twips; the border and caption take the rest, unless the
  // size is the inside.
  double scaleWidth() const { return sizeIsInside_ ? width_ : width_ - frameWidth_; }
  double scaleHeight() const { return sizeIsInside_ ? height_ : height_ - frameHeight_; }
  // The border's share of the outer size, as the window system reports it.
  double frameWidth() const { return frameWidth_; }
  double frameHeight() const { return frameHeight_; }
  void setFrameSize(double frameWidthTwips, double frameHeightTwips);

  // A window designed for a border other than the one the window system
  // draws: its width and height are its inside, the border comes on top,
  // and left and top stay the place of the outer corner. The numbers the
  // program computes with stay those of the design, and every control of
  // the design stays in view whatever the border takes.
  bool sizeIsInside() const { return sizeIsInside_; }
  void setSizeIsInside(bool v);

  bool visible() const { return visible_; }
  void show();
  void hide();
  // A fixed single border without minimize and maximize buttons.
  bool fixedBorder = false;

  Canvas canvas;
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(const std::string& name) const;

  // Enter presses the default button, Esc the cancel button; one of each.
  CommandButton* defaultButton() const { return default_; }
  CommandButton* cancelButton() const { return cancel_; }
  void setDefaultButton(CommandButton* b);
  void setCancelButton(CommandButton* b);

  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);

  // Presses, moves and releases on the window's free area (not on its
  // controls), double-clicks there, and a request to close the window.
  MouseHandler onMouseDown, onMouseMove, onMouseUp;
  std::function<void()> onDblClick;
  std::function<void()> onClose;
  std::function<void()> onResize;

  FormView* view = nullptr;

 private:
  friend class Control;
  void add(Control* c) { controls_.push_back(c); }
  void changed();
  void resized();

  std::string name_, caption_;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  double frameWidth_ = 120, frameHeight_ = 405;
  bool sizeIsInside_ = false;
  bool visible_ = false;
  std::vector<Control*> controls_;
  CommandButton* default_ = nullptr;
  CommandButton* cancel_ = nullptr;
  int mousePointer_ = 0;
};

}  // namespace platform
