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
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/Forms.h"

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
};

// A check box whose user clicks go between unchecked and checked, also
// from the grayed state that only code sets.
class TriStateCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TriStateCheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

 protected:
  void nextCheckState() override;
};

// Model states 0 unchecked, 1 checked, 2 grayed to Qt's and back.
Qt::CheckState ToQtCheckState(int value);
int FromQtCheckState(int state);

// Creates the widget and binding for `c` as a child of `parent`, and makes
// the binding the control's view.
ControlBinding* CreateControlView(Control& c, QWidget* parent);

}  // namespace platform::qt
