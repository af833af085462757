// The Qt widgets that show the controls of a window, one per control model.
//
// Each control gets a binding: the model's View, which copies the model into
// its widget when the model changes, and feeds the user's actions back into
// the model. Writes from the model never come back as a second change: the
// binding ignores the widget's signals while it applies the model.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/Forms.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

class ControlBinding : public QObject, public View {
  Q_OBJECT
 public:
  ControlBinding(Control& model, QWidget* widget);
  ~ControlBinding() override;

  Control* model() const { return model_; }
  QWidget* widget() const { return widget_; }

  // Copies the model into the widget.
  void modelChanged() override;
  // The model is going away: forget it and stop listening.
  void detach();

 protected:
  virtual void applySpecific() {}
  // Whether the fore and back colours mean anything for this kind.
  virtual bool usesColors() const { return true; }
  virtual void applyColors(QPalette& p, Color fore, Color back);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Presses, releases and double-clicks that the kind turns into its Click
  // and DblClick (labels and frames); others only report MouseDown/MouseUp.
  virtual bool synthesizesClicks() const { return false; }
  void watch(QWidget* w);
  // Hands a user's change to the model, unless the widget is only showing
  // what the model holds or the model is gone.
  template <class M, class F>
  void toModel(F&& change) {
    if (applying_ || !model_) return;
    change(*static_cast<M*>(model_));
  }
  // Kinds that edit text paint it on their base, not on the window colour.
  static void applyEditColors(QPalette& p, Color fore, Color back);

  Control* model_;
  QPointer<QWidget> widget_;
  bool applying_ = false;

 private:
  void mouse(QWidget* source, QEvent* event);

  bool first_ = true;
  QRect geometry_;
  bool visible_ = true, enabled_ = true;
  std::string toolTip_;
  Color fore_ = 0, back_ = 0;
  bool pressed_ = false, afterDoubleClick_ = false;
};

// What a key pressed in a text box is to the box.
enum class TextKeyRole {
  // A typed character: the box's key filter decides what reaches the text.
  Typed,
  // An editing command that every text box has: the caret and the
  // selection, the clipboard, undo and redo.
  Editing,
  // Not the box's: access keys (every Alt chord), the line-editing chords
  // of Unix desktops (Ctrl+U, Ctrl+K, Ctrl+D, Ctrl+Backspace, ...), Meta
  // chords and function keys. The box leaves them alone.
  NotForTheBox,
};
// Decided from the key and its modifiers, not from the window system's
// keyboard scheme, so the boxes behave alike on every desktop.
TextKeyRole RoleOfTextKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A line edit that asks the text box's key filter about every typed
// character before it reaches the text.
class TextBoxEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBoxEdit(QWidget* parent) : QLineEdit(parent) {}
  QPointer<ControlBinding> binding;
  // Null once the window's model is gone.
  TextBox* textBox() const {
    return binding ? static_cast<TextBox*>(binding->model()) : nullptr;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void typeKey(QKeyEvent* event);
};

// The line edit's own menu of editing commands, kept until its command is
// done: a paste runs the Change handler, which yields to the event loop,
// and a menu that deleted itself on closing would be freed there under the
// command still running.
void RunEditMenu(QLineEdit* edit, QContextMenuEvent* event);

// A check box whose user clicks go between unchecked and checked, also
// from the grayed state that only code sets. It is painted as the layouts
// expect: the square at the left edge, the caption beside it on the box's
// own back colour, word-wrapped when the box is high enough for two lines,
// and a click anywhere on the box toggles it.
class TriStateCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TriStateCheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

  QRect indicatorRect() const;
  // Where the caption goes.
  QRect textRect() const;

 protected:
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

// The caption as it reads on the screen: access-key marks taken out, "&&"
// a plain "&".
QString PlainCaption(const std::string& caption);

// `base`, narrowed and then made smaller as far as needed for `text` to fit
// `box` whole: on one line, or word-wrapped when the box is high enough for
// two lines. Text that fits stays in `base`.
QFont FittingFont(const QFont& base, const QString& text, const QSize& box);
// Where a push button writes its caption.
QRect ButtonContents(const QPushButton* button);
// Whether a box of `height` pixels holds two lines of `font`.
bool HoldsTwoLines(const QFont& font, int height);

// Model states 0 unchecked, 1 checked, 2 grayed to Qt's and back.
Qt::CheckState ToQtCheckState(int value);
int FromQtCheckState(int state);

// Creates the widget and binding for `c` as a child of `parent`, and makes
// the binding the control's view.
ControlBinding* CreateControlView(Control& c, QWidget* parent);

}  // namespace platform::qt
