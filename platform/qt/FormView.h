// The window that shows one Form on the screen.
//
// The model holds the outer place and size in twips; the window follows it,
// tells it the real border the window system draws (so that the inside and
// the canvas are what the user sees), and passes the user's moves and
// resizes back. The inside shows the form's canvas, repainted at most at
// screen rate however fast the program draws.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/Forms.h"

class QShortcut;

namespace platform::qt {

class ControlBinding;

// The height in pixels of the text on the program's windows.
constexpr int FormFontPixels = 10;

class FormWindow : public QWidget, public FormView {
  Q_OBJECT
 public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  // Null once the model is gone.
  Form* form() const { return form_; }
  // The widget that shows `c`, or null.
  QWidget* widgetFor(const Control& c) const;

  void modelChanged() override;
  void showForm() override;
  void hideForm() override;
  void closeForm() override;
  void bringToFront() override;
  void setMousePointer(int shape) override;
  void formDestroyed() override;

  // Sends what the program drew since the last repaint to the screen now,
  // without waiting for the next screen-rate tick.
  void flushCanvas();
  // Enables Enter and Esc for the buttons that hold the roles now.
  void updateRoles();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void syncControls();
  void applyGeometry();
  void applyBorderStyle();
  void followWindow();
  void canvasDirty();
  void pressRole(bool cancel);
  void mouseToModel(QMouseEvent* event, int kind);

  Form* form_;
  std::vector<ControlBinding*> bindings_;
  QTimer repaintTimer_;
  QElapsedTimer sinceRepaint_;
  QShortcut* returnKey_ = nullptr;
  QShortcut* enterKey_ = nullptr;
  QShortcut* escapeKey_ = nullptr;
  // What this window last asked of the window system, to tell its own
  // moves and resizes from the user's.
  QPoint requestedPos_;
  QSize requestedSize_;
  bool applyingGeometry_ = false;
  bool fixedApplied_ = false;
  bool flagsSet_ = false;
};

}  // namespace platform::qt
