#include "platform/qt/FormView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QShortcut>
#include <algorithm>

#include "platform/qt/ControlViews.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

namespace {

// Screen rate: drawing faster than this only costs repaints nobody sees.
constexpr int RepaintIntervalMs = 16;

Qt::CursorShape CursorFor(int shape) {
  switch (shape) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

bool Usable(const CommandButton* b) { return b && b->visible() && b->enabled(); }

}  // namespace

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(&form) {
  form.view = this;
  // The canvas covers the whole inside.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // The layouts are in twips for the old 8-point system font, narrower than
  // today's sans fonts at the same size. A size in pixels keeps the text in
  // step with the controls, which are placed in pixels whatever the
  // screen's font resolution; captions that are still too wide for their
  // boxes are narrowed one by one (see FittingFont).
  QFont f = font();
  f.setPixelSize(FormFontPixels);
  setFont(f);

  repaintTimer_.setSingleShot(true);
  connect(&repaintTimer_, &QTimer::timeout, this, GuardedSlot([this] { flushCanvas(); }));
  sinceRepaint_.start();
  form.canvas.takeDirty();  // the first paint shows everything anyway
  form.canvas.onDirty = [this] { canvasDirty(); };

  // A plain window has no default or cancel button of its own. These keys
  // go to the window before any control sees them, and read the roles when
  // pressed, since the program moves them while it runs.
  returnKey_ = new QShortcut(this);
  returnKey_->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                       QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});
  returnKey_->setContext(Qt::WindowShortcut);
  connect(returnKey_, &QShortcut::activated, this, GuardedSlot([this] { pressRole(false); }));
  escapeKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escapeKey_->setContext(Qt::WindowShortcut);
  connect(escapeKey_, &QShortcut::activated, this, GuardedSlot([this] { pressRole(true); }));

  setWindowTitle(ToQString(form.caption()));
  syncControls();
  applyBorderStyle();
  applyGeometry();
  updateRoles();
  setMousePointer(form.mousePointer());
}

FormWindow::~FormWindow() {
  if (form_) {
    form_->view = nullptr;
    form_->canvas.onDirty = nullptr;
  }
  for (ControlBinding* b : bindings_) {
    if (b->model() && b->model()->view == b) b->model()->view = nullptr;
    b->detach();
  }
}

QWidget* FormWindow::widgetFor(const Control& c) const {
  for (ControlBinding* b : bindings_)
    if (b->model() == &c) return b->widget();
  return nullptr;
}

void FormWindow::syncControls() {
  if (!form_) return;
  bool added = false;
  for (Control* c : form_->controls()) {
    if (c->view) continue;
    bindings_.push_back(CreateControlView(*c, this));
    added = true;
  }
  if (!added) return;
  // Captions lie under the windowed controls, and frames under everything.
  for (ControlBinding* b : bindings_)
    if (b->model()->kind() == Control::Kind::Label) b->widget()->lower();
  for (ControlBinding* b : bindings_)
    if (b->model()->kind() == Control::Kind::Frame) b->widget()->lower();
}

void FormWindow::modelChanged() {
  if (!form_) return;
  syncControls();
  QString title = ToQString(form_->caption());
  if (windowTitle() != title) setWindowTitle(title);
  applyBorderStyle();
  applyGeometry();
  updateRoles();
  for (ControlBinding* b : bindings_)
    if (b->model() && b->model()->kind() == Control::Kind::Button) b->modelChanged();
}

void FormWindow::applyBorderStyle() {
  if (!form_) return;
  bool fixed = form_->fixedBorder;
  if (flagsSet_ && fixed == fixedApplied_) return;
  Qt::WindowFlags flags = Qt::Window;
  if (fixed)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  bool wasVisible = isVisible();
  setWindowFlags(flags);  // hides a shown window
  fixedApplied_ = fixed;
  flagsSet_ = true;
  if (wasVisible) show();
}

void FormWindow::applyGeometry() {
  if (!form_) return;
  QPoint pos(TwipsToPixels(form_->left()), TwipsToPixels(form_->top()));
  QSize inside(std::max(1, TwipsToPixels(form_->scaleWidth())),
               std::max(1, TwipsToPixels(form_->scaleHeight())));
  applyingGeometry_ = true;
  if (form_->fixedBorder) {
    if (minimumSize() != inside || maximumSize() != inside) setFixedSize(inside);
  } else {
    if (minimumSize() != QSize(0, 0)) setMinimumSize(0, 0);
    if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (size() != inside) resize(inside);
  }
  // A window's pos() is the place of its frame.
  if (this->pos() != pos) move(pos);
  requestedPos_ = pos;
  requestedSize_ = inside;
  applyingGeometry_ = false;
}

void FormWindow::followWindow() {
  if (!form_ || applyingGeometry_ || !isVisible()) return;
  QRect outer = frameGeometry();
  QSize inside = size();
  double frameW = PixelsToTwips(outer.width() - inside.width());
  double frameH = PixelsToTwips(outer.height() - inside.height());
  if (frameW != form_->frameWidth() || frameH != form_->frameHeight()) {
    // The border is what the window system draws; the outer size the
    // program chose stays, so the inside gives way (unless the size is the
    // inside, when the border comes on top).
    Guarded([&] { form_->setFrameSize(frameW, frameH); });
    applyGeometry();
    return;
  }
  QPoint pos = outer.topLeft();
  bool moved = pos != requestedPos_, resized = inside != requestedSize_;
  if (!moved && !resized) return;  // our own request coming back
  requestedPos_ = pos;
  requestedSize_ = inside;
  // Only what the user changed is taken over, so a size the program gave
  // in twips that are no whole pixels survives a move of the window.
  double left = moved ? PixelsToTwips(pos.x()) : form_->left();
  double top = moved ? PixelsToTwips(pos.y()) : form_->top();
  const QSize given = form_->sizeIsInside() ? inside : outer.size();
  double width = resized ? PixelsToTwips(given.width()) : form_->width();
  double height = resized ? PixelsToTwips(given.height()) : form_->height();
  Guarded([&] { form_->move(left, top, width, height); });
}

void FormWindow::updateRoles() {
  if (!form_) return;
  // An unusable default or cancel button leaves the key to the controls.
  returnKey_->setEnabled(Usable(form_->defaultButton()));
  escapeKey_->setEnabled(Usable(form_->cancelButton()));
}

void FormWindow::pressRole(bool cancel) {
  if (!form_) return;
  CommandButton* target = nullptr;
  if (!cancel) {
    // Enter on a focused button presses that button.
    QWidget* focus = QApplication::focusWidget();
    for (ControlBinding* b : bindings_)
      if (focus && b->widget() == focus && b->model() &&
          b->model()->kind() == Control::Kind::Button)
        target = static_cast<CommandButton*>(b->model());
  }
  if (!target) target = cancel ? form_->cancelButton() : form_->defaultButton();
  if (!Usable(target)) return;
  target->click();
}

void FormWindow::showForm() {
  if (!form_) return;
  syncControls();
  applyBorderStyle();
  applyGeometry();
  show();
  followWindow();
  // Some window managers report their border only once the window is up.
  QTimer::singleShot(0, this, GuardedSlot([this] { followWindow(); }));
}

void FormWindow::hideForm() { hide(); }

void FormWindow::closeForm() { hide(); }

void FormWindow::bringToFront() {
  raise();
  activateWindow();
}

void FormWindow::setMousePointer(int shape) {
  if (shape == 0)
    unsetCursor();
  else
    setCursor(CursorFor(shape));
}

void FormWindow::formDestroyed() {
  for (ControlBinding* b : bindings_) b->detach();
  form_ = nullptr;
  repaintTimer_.stop();
  hide();
  // Later: the model may be going away inside one of this window's own
  // event handlers.
  deleteLater();
}

void FormWindow::canvasDirty() {
  if (repaintTimer_.isActive()) return;
  qint64 wait = RepaintIntervalMs - sinceRepaint_.elapsed();
  repaintTimer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, RepaintIntervalMs)));
}

void FormWindow::flushCanvas() {
  repaintTimer_.stop();
  if (!form_) return;
  PixelRect r = form_->canvas.takeDirty();
  sinceRepaint_.restart();
  if (!r.empty()) update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void FormWindow::paintEvent(QPaintEvent* event) {
  Guarded([&] {
    QPainter p(this);
    const QRect area = event->rect();
    if (!form_) {
      p.fillRect(area, palette().window());
      return;
    }
    const Canvas& canvas = form_->canvas;
    const Bitmap& b = canvas.shown();
    QRect src = area & QRect(0, 0, std::min(b.width, canvas.widthPx()),
                             std::min(b.height, canvas.heightPx()));
    if (!src.isEmpty() && b.pixels.size() >= static_cast<std::size_t>(b.width) * b.height) {
      // Wraps the pixels without copying them; the image lives only here.
      QImage image(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height,
                   static_cast<qsizetype>(b.width) * 4, QImage::Format_RGB32);
      p.drawImage(src.topLeft(), image, src);
    }
    const QColor back = ToQColor(canvas.backColor());
    for (const QRect& r : QRegion(area) - QRegion(src)) p.fillRect(r, back);
  });
}

void FormWindow::mouseToModel(QMouseEvent* event, int kind) {
  if (!form_) return;
  int button = kind == 1 ? ButtonMask(event->buttons()) : ButtonCode(event->button());
  if (kind != 1 && button == 0) return;
  int shift = ShiftCode(event->modifiers());
  double x = PixelsToTwips(event->position().x()), y = PixelsToTwips(event->position().y());
  // A copy: the handler may destroy the window.
  MouseHandler fn = kind == 0 ? form_->onMouseDown : kind == 1 ? form_->onMouseMove
                                                               : form_->onMouseUp;
  if (fn) fn(button, shift, x, y);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  Guarded([&] { mouseToModel(event, 0); });
}
void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  Guarded([&] { mouseToModel(event, 1); });
}
void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  Guarded([&] { mouseToModel(event, 2); });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {
  // Takes the place of the second press: MouseDown, MouseUp, DblClick,
  // MouseUp, as the program expects.
  Guarded([&] {
    if (!form_) return;
    auto fn = form_->onDblClick;
    if (fn) fn();
  });
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Whether the window goes is the program's decision, made in its handler.
  event->ignore();
  Guarded([&] {
    if (!form_) return;
    auto fn = form_->onClose;
    if (fn) fn();
  });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  Guarded([&] {
    QWidget::moveEvent(event);
    followWindow();
  });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  Guarded([&] {
    QWidget::resizeEvent(event);
    followWindow();
  });
}

void FormWindow::showEvent(QShowEvent* event) {
  Guarded([&] {
    QWidget::showEvent(event);
    followWindow();
  });
}

void FormWindow::changeEvent(QEvent* event) {
  Guarded([&] {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) followWindow();
  });
}

}  // namespace platform::qt
