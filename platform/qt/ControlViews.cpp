#include "platform/qt/ControlViews.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "platform/qt/FormView.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

// ---------------------------------------------------------------- common

ControlBinding::ControlBinding(Control& model, QWidget* widget)
    : QObject(widget), model_(&model), widget_(widget) {
  model.view = this;
  // A press on a control is that control's, never the window's.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  watch(widget);
}

ControlBinding::~ControlBinding() {
  if (model_ && model_->view == this) model_->view = nullptr;
}

void ControlBinding::detach() {
  model_ = nullptr;
  if (widget_) widget_->removeEventFilter(this);
}

void ControlBinding::watch(QWidget* w) {
  w->setAttribute(Qt::WA_NoMousePropagation);
  w->installEventFilter(this);
}

void ControlBinding::applyEditColors(QPalette& p, Color fore, Color back) {
  for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::Text, ToQColor(fore));
  p.setColor(QPalette::Base, ToQColor(back));
}

void ControlBinding::applyColors(QPalette& p, Color fore, Color back) {
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, ToQColor(fore));
    p.setColor(group, QPalette::Text, ToQColor(fore));
    p.setColor(group, QPalette::ButtonText, ToQColor(fore));
  }
  // Disabled text halfway between the text and its background stays
  // readable as greyed on light and on dark backgrounds alike.
  const QColor f = ToQColor(fore), b = ToQColor(back);
  const QColor greyed((f.red() + b.red()) / 2, (f.green() + b.green()) / 2, (f.blue() + b.blue()) / 2);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, greyed);
  p.setColor(QPalette::Window, ToQColor(back));
  // Buttons and check boxes fill with the Button colour, not the Window one.
  p.setColor(widget_->backgroundRole(), ToQColor(back));
  widget_->setAutoFillBackground(true);
}

void ControlBinding::modelChanged() {
  if (!model_ || !widget_) return;
  Control& m = *model_;
  applying_ = true;
  QRect g = TwipsRect(m.left(), m.top(), m.width(), m.height());
  if (first_ || g != geometry_) {
    geometry_ = g;
    widget_->setGeometry(g);
  }
  if (first_ || m.enabled() != enabled_) {
    enabled_ = m.enabled();
    widget_->setEnabled(enabled_);
  }
  if (first_ || m.toolTip() != toolTip_) {
    toolTip_ = m.toolTip();
    widget_->setToolTip(ToQString(toolTip_));
  }
  if (usesColors() && (first_ || m.foreColor() != fore_ || m.backColor() != back_)) {
    fore_ = m.foreColor();
    back_ = m.backColor();
    QPalette p = widget_->palette();
    applyColors(p, fore_, back_);
    widget_->setPalette(p);
  }
  applySpecific();
  if (first_ || m.visible() != visible_) {
    visible_ = m.visible();
    widget_->setVisible(visible_);
  }
  first_ = false;
  applying_ = false;
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
  return GuardedOr(false, [&] {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (model_ && widget_) mouse(static_cast<QWidget*>(watched), event);
        break;
      default:
        break;
    }
    return false;
  });
}

void ControlBinding::mouse(QWidget* source, QEvent* event) {
  auto* e = static_cast<QMouseEvent*>(event);
  int button = ButtonCode(e->button());
  if (button == 0) return;
  int shift = ShiftCode(e->modifiers());
  QPointF local = source == widget_ ? e->position()
                                    : QPointF(source->mapTo(widget_, QPoint(0, 0))) + e->position();
  double x = PixelsToTwips(local.x()), y = PixelsToTwips(local.y());
  // Copies: a handler may destroy the window and with it the model.
  Control* m = model_;
  auto run = [](const auto& fn, auto&&... args) {
    if (fn) Guarded([&] { fn(args...); });
  };

  // Click and DblClick belong to the left button; the others raise only
  // their MouseDown and MouseUp, a double-click with them two of each.
  const bool clicks = synthesizesClicks() && button == LeftButton;
  if (event->type() == QEvent::MouseButtonDblClick && clicks) {
    // A double-click brings no second press: MouseDown, MouseUp, Click,
    // DblClick, MouseUp.
    afterDoubleClick_ = true;
    pressed_ = false;
    auto fn = m->onDblClick;
    run(fn);
    return;
  }
  if (event->type() != QEvent::MouseButtonRelease) {
    if (clicks) pressed_ = true;
    auto fn = m->onMouseDown;
    run(fn, button, shift, x, y);
    return;
  }
  bool click = clicks && pressed_ && !afterDoubleClick_ &&
               widget_->rect().contains(local.toPoint());
  if (clicks) {
    pressed_ = false;
    afterDoubleClick_ = false;
  }
  auto up = m->onMouseUp;
  run(up, button, shift, x, y);
  if (click && model_) {
    auto fn = model_->onClick;
    run(fn);
  }
}

// ---------------------------------------------------------------- text box

namespace {

int KeyForCode(char32_t code) {
  switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
  }
  if (code < 0x20) return Qt::Key_unknown;
  QString s = QString::fromUcs4(&code, 1).toUpper();
  return s.size() == 1 ? static_cast<int>(s.at(0).unicode()) : static_cast<int>(Qt::Key_unknown);
}

}  // namespace

TextKeyRole RoleOfTextKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // AltGr reaches Qt on X11 as the group switch, never as Alt (measured):
  // the characters of a national keyboard's third level stay characters.
  const Qt::KeyboardModifiers m = modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (m & (Qt::AltModifier | Qt::MetaModifier)) return TextKeyRole::NotForTheBox;
  const bool shift = m & Qt::ShiftModifier;
  if (m & Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_C:  // copy
      case Qt::Key_X:  // cut
      case Qt::Key_V:  // paste
      case Qt::Key_A:  // select all
      case Qt::Key_Y:  // redo
      case Qt::Key_Insert:  // copy
        return shift ? TextKeyRole::NotForTheBox : TextKeyRole::Editing;
      case Qt::Key_Z:  // undo, with Shift redo
      case Qt::Key_Left:  // a word back or on, with Shift selecting
      case Qt::Key_Right:
        return TextKeyRole::Editing;
      default:
        return TextKeyRole::NotForTheBox;
    }
  }
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:  // with Shift: cut
      return TextKeyRole::Editing;
    case Qt::Key_Insert:  // with Shift: paste
      return shift ? TextKeyRole::Editing : TextKeyRole::NotForTheBox;
    case Qt::Key_Backspace:
      return text.isEmpty() ? TextKeyRole::Editing : TextKeyRole::Typed;
    default:
      return text.isEmpty() ? TextKeyRole::NotForTheBox : TextKeyRole::Typed;
  }
}

void TextBoxEdit::keyPressEvent(QKeyEvent* event) {
  Guarded([&] { typeKey(event); });
}

void TextBoxEdit::typeKey(QKeyEvent* event) {
  switch (RoleOfTextKey(event->key(), event->modifiers(), event->text())) {
    case TextKeyRole::NotForTheBox:
      event->ignore();
      return;
    case TextKeyRole::Editing:
      QLineEdit::keyPressEvent(event);
      return;
    case TextKeyRole::Typed:
      break;
  }
  TextBox* model = textBox();
  if (!model || !model->onKeyPress) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString text = event->text();
  QString result;
  bool changed = false;
  for (char32_t code : text.toUcs4()) {
    TextBox* m = textBox();
    int out = 0;
    bool ok = false;
    Guarded([&] {
      out = m->filterKey(static_cast<int>(code));
      ok = true;
    });
    if (!textBox()) return;  // the filter closed the window
    if (!ok) out = 0;    // a failing filter lets nothing through
    if (out != static_cast<int>(code)) changed = true;
    if (out > 0) {
      char32_t c = static_cast<char32_t>(out);
      result += QString::fromUcs4(&c, 1);
    }
  }
  if (!changed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (result.isEmpty()) {
    event->accept();
    return;
  }
  QKeyEvent substitute(QEvent::KeyPress, KeyForCode(result.toUcs4().front()), event->modifiers(),
                       result, event->isAutoRepeat(), static_cast<ushort>(event->count()));
  QLineEdit::keyPressEvent(&substitute);
  event->setAccepted(substitute.isAccepted());
}

void RunEditMenu(QLineEdit* edit, QContextMenuEvent* event) {
  QPointer<QMenu> menu = edit->createStandardContextMenu();
  if (!menu) return;
  menu->exec(event->globalPos());
  delete menu.data();  // null when the box went, and its menu with it
}

void TextBoxEdit::contextMenuEvent(QContextMenuEvent* event) {
  Guarded([&] { RunEditMenu(this, event); });
}

void TextBoxEdit::focusOutEvent(QFocusEvent* event) {
  Guarded([&] {
    QLineEdit::focusOutEvent(event);
    TextBox* model = textBox();
    // Focus that leaves with the whole window, or for a context menu, has not
    // left the box.
    if (!model || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
      return;
    auto fn = model->onLostFocus;
    if (fn) fn();
  });
}

namespace {

class TextBoxBinding : public ControlBinding {
 public:
  TextBoxBinding(TextBox& m, TextBoxEdit* edit) : ControlBinding(m, edit), edit_(edit) {
    edit->binding = this;
    // Input methods and drops would put text in without the key filter.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setAcceptDrops(false);
    // textChanged, not textEdited: code writes and typing alike reach the
    // model, which ignores a write of the text it already holds.
    QObject::connect(edit, &QLineEdit::textChanged, this, GuardedSlot([this](const QString& t) {
      toModel<TextBox>([&](TextBox& m) { m.setText(ToStdString(t)); });
    }));
  }
 protected:
  void applyColors(QPalette& p, Color fore, Color back) override { applyEditColors(p, fore, back); }
  void applySpecific() override {
    QString t = ToQString(static_cast<TextBox*>(model_)->text());
    if (edit_->text() != t) edit_->setText(t);
  }

 private:
  TextBoxEdit* edit_;
};

// ---------------------------------------------------------------- captions

// Gives a caption's widget the font that fits the caption into its box, and
// works it out again only when the caption or the box changes.
class CaptionFit {
 public:
  // Whether the fitted font wraps the caption.
  bool apply(QWidget* w, const std::string& caption, const QSize& box) {
    if (caption == caption_ && box == box_ && applied_) return wraps_;
    caption_ = caption;
    box_ = box;
    applied_ = true;
    QWidget* parent = w->parentWidget();
    const QFont base = parent ? parent->font() : QApplication::font();
    const QFont fitted = FittingFont(base, PlainCaption(caption), box);
    if (w->font() != fitted) w->setFont(fitted);
    wraps_ = HoldsTwoLines(fitted, box.height());
    return wraps_;
  }

 private:
  std::string caption_;
  QSize box_;
  bool applied_ = false, wraps_ = false;
};

// ---------------------------------------------------------------- check box

class CheckBoxBinding : public ControlBinding {
 public:
  CheckBoxBinding(CheckBox& m, TriStateCheckBox* box) : ControlBinding(m, box), box_(box) {
    QObject::connect(box, &QCheckBox::stateChanged, this, GuardedSlot([this](int state) {
      toModel<CheckBox>([&](CheckBox& m) { m.setValue(FromQtCheckState(state)); });
    }));
  }

 protected:
  void applySpecific() override {
    auto* m = static_cast<CheckBox*>(model_);
    QString caption = ToQString(m->caption());
    if (box_->text() != caption) box_->setText(caption);
    fit_.apply(box_, m->caption(), box_->textRect().size());
    Qt::CheckState s = ToQtCheckState(m->value());
    if (box_->checkState() != s) box_->setCheckState(s);
  }
  // The colours are the caption's and the box's; the square keeps the
  // system's, or a white caption colour would draw a white mark on white.
  void applyColors(QPalette& p, Color fore, Color back) override {
    for (auto group : {QPalette::Active, QPalette::Inactive})
      p.setColor(group, QPalette::WindowText, ToQColor(fore));
    p.setColor(QPalette::Window, ToQColor(back));
    p.setColor(QPalette::Button, ToQColor(back));
    widget_->setAutoFillBackground(true);
  }

 private:
  TriStateCheckBox* box_;
  CaptionFit fit_;
};

// ---------------------------------------------------------------- scroll bar

// The panel's sliders are 53 pixels long: between their arrows there is
// less room than today's styles ask for a thumb, which then fills the whole
// trough and shows no value. A thumb of a few pixels shows where it stands.
class ShortBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    return GuardedOr(0, [&] {
      if (metric == PM_ScrollBarSliderMin) return 8;
      return QProxyStyle::pixelMetric(metric, option, widget);
    });
  }
};

QStyle* ShortBarStyleInstance() {
  // Lives as long as the application, like the style it stands in for.
  static QPointer<QStyle> style;
  if (!style) {
    style = new ShortBarStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

class ScrollBarBinding : public ControlBinding {
 public:
  ScrollBarBinding(ScrollBar& m, QScrollBar* bar) : ControlBinding(m, bar), bar_(bar) {
    bar->setStyle(ShortBarStyleInstance());
    // One notification when a dragged thumb is let go; arrows and trough
    // notify at once.
    bar->setTracking(false);
    bar->setInvertedControls(false);
    QObject::connect(bar, &QScrollBar::valueChanged, this, GuardedSlot([this](int v) {
      toModel<ScrollBar>([&](ScrollBar& m) { m.setValue(reversed_ ? -v : v); });
    }));
  }

 protected:
  bool usesColors() const override { return false; }
  void applySpecific() override {
    auto* m = static_cast<ScrollBar*>(model_);
    // A bar whose minimum lies above its maximum runs right to left; Qt's
    // bars only run one way, so it shows the negated values.
    reversed_ = m->min() > m->max();
    int lo = reversed_ ? -m->min() : m->min();
    int hi = reversed_ ? -m->max() : m->max();
    int v = reversed_ ? -m->value() : m->value();
    if (bar_->minimum() != lo || bar_->maximum() != hi) bar_->setRange(lo, hi);
    if (bar_->singleStep() != m->smallChange()) bar_->setSingleStep(m->smallChange());
    if (bar_->pageStep() != m->largeChange()) bar_->setPageStep(m->largeChange());
    if (bar_->value() != v) bar_->setValue(v);
  }

 private:
  QScrollBar* bar_;
  bool reversed_ = false;
};

// ---------------------------------------------------------------- combo box

// The text part of a list: typing as in any box, but without the chords
// that no text box of the program takes.
class ListEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    Guarded([&] {
      if (RoleOfTextKey(event->key(), event->modifiers(), event->text()) ==
          TextKeyRole::NotForTheBox) {
        // Left to the list itself, which opens on Alt+Down.
        event->ignore();
        return;
      }
      QLineEdit::keyPressEvent(event);
    });
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    Guarded([&] { RunEditMenu(this, event); });
  }
};

// An entry of an open list is picked with the left button only.
class LeftButtonPicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return GuardedOr(false, [&] {
      switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
          return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        default:
          return false;
      }
    });
  }
};

class ComboBoxBinding : public ControlBinding {
 public:
  ComboBoxBinding(ComboBox& m, QComboBox* combo) : ControlBinding(m, combo), combo_(combo) {
    combo->setEditable(true);
    combo->setLineEdit(new ListEdit(combo));
    QWidget* entries = combo->view()->viewport();
    entries->installEventFilter(new LeftButtonPicks(entries));
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The old lists completed nothing: what is typed stays as typed.
    combo->setCompleter(nullptr);
    combo->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    watch(combo->lineEdit());
    QObject::connect(combo, &QComboBox::activated, this, GuardedSlot([this](int i) {
      toModel<ComboBox>([&](ComboBox& m) { m.setListIndex(i); });
    }));
    // Typed text only: the model itself reports its own writes.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, this, GuardedSlot([this](const QString& t) {
      toModel<ComboBox>([&](ComboBox& m) { m.setText(ToStdString(t)); });
    }));
  }

 protected:
  void applyColors(QPalette& p, Color fore, Color back) override { applyEditColors(p, fore, back); }
  void applySpecific() override {
    auto* m = static_cast<ComboBox*>(model_);
    QLineEdit* edit = combo_->lineEdit();
    const QString oldText = edit->text();
    const int oldCursor = edit->cursorPosition();
    const auto& items = m->items();
    bool same = combo_->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo_->count(); ++i)
      same = combo_->itemText(i) == ToQString(items[static_cast<std::size_t>(i)].text);
    if (!same) {
      combo_->clear();
      QStringList texts;
      texts.reserve(static_cast<qsizetype>(items.size()));
      for (const auto& item : items) texts << ToQString(item.text);
      combo_->addItems(texts);
    }
    if (combo_->currentIndex() != m->listIndex()) combo_->setCurrentIndex(m->listIndex());
    QString t = ToQString(m->text());
    if (edit->text() != t) edit->setText(t);
    // Selecting the entry that was just typed rewrites the same text; the
    // caret stays where the user left it.
    if (edit->text() == oldText && edit->cursorPosition() != oldCursor)
      edit->setCursorPosition(oldCursor);
  }

 private:
  QComboBox* combo_;
};

// ---------------------------------------------------------------- button

// Enter on a focused button presses it, as Space does; the window's own
// Enter key handles the default button.
class CommandButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    Guarded([&] {
      if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
          !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
      }
      QPushButton::keyPressEvent(event);
    });
  }
};

class ButtonBinding : public ControlBinding {
 public:
  ButtonBinding(CommandButton& m, QPushButton* button) : ControlBinding(m, button), button_(button) {
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, this, GuardedSlot([this] {
      if (model_) static_cast<CommandButton*>(model_)->click();
    }));
  }

 protected:
  bool usesColors() const override { return false; }
  void applySpecific() override {
    auto* m = static_cast<CommandButton*>(model_);
    QString caption = ToQString(m->caption());
    if (button_->text() != caption) button_->setText(caption);
    fit_.apply(button_, m->caption(), ButtonContents(button_).size());
    bool isDefault = m->form().defaultButton() == m;
    if (button_->isDefault() != isDefault) button_->setDefault(isDefault);
    // Whether Enter and Esc reach a button depends on its state.
    if (auto* window = qobject_cast<FormWindow*>(button_->window())) window->updateRoles();
  }

 private:
  QPushButton* button_;
  CaptionFit fit_;
};

// ---------------------------------------------------------------- label

class LabelBinding : public ControlBinding {
 public:
  LabelBinding(Label& m, QLabel* label)
      : ControlBinding(m, label), label_(label), accessKey_(new QShortcut(label)) {
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The rich text shows the access key but gives the label no mnemonic of
    // its own. A shortcut of the label's is live only while the label is
    // shown and enabled, as an access key was; a letter that several
    // captions share takes the focus to each of them in turn.
    accessKey_->setContext(Qt::WindowShortcut);
    QObject::connect(accessKey_, &QShortcut::activated, this, GuardedSlot([this] { passFocusOn(); }));
    QObject::connect(accessKey_, &QShortcut::activatedAmbiguously, this,
                     GuardedSlot([this] { passFocusOn(); }));
  }

 protected:
  bool synthesizesClicks() const override { return true; }
  void applySpecific() override {
    auto* m = static_cast<Label*>(model_);
    QString text = AccessKeyRichText(m->caption());
    if (label_->text() != text) label_->setText(text);
    const QKeySequence key = QKeySequence::mnemonic(ToQString(m->caption()));
    if (accessKey_->key() != key) accessKey_->setKey(key);
    // A one-line caption never wraps: its second word would fall below the
    // box and out of sight.
    bool wrap = fit_.apply(label_, m->caption(), label_->size());
    if (label_->wordWrap() != wrap) label_->setWordWrap(wrap);
    Qt::Alignment a = Qt::AlignTop;
    switch (m->alignment) {
      case Label::AlignRight: a |= Qt::AlignRight; break;
      case Label::AlignCenter: a |= Qt::AlignHCenter; break;
      default: a |= Qt::AlignLeft; break;
    }
    if (label_->alignment() != a) label_->setAlignment(a);
    bool fill = !m->transparentBack;
    if (label_->autoFillBackground() != fill) label_->setAutoFillBackground(fill);
  }

 private:
  void passFocusOn() {
    if (!model_) return;
    for (Control* target : static_cast<Label*>(model_)->accessKeyTargets) {
      auto* b = target ? dynamic_cast<ControlBinding*>(target->view) : nullptr;
      QWidget* w = b ? b->widget() : nullptr;
      if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
        // As Tab would: a box it reaches has its text selected.
        w->setFocus(Qt::ShortcutFocusReason);
        return;
      }
    }
  }

  QLabel* label_;
  QShortcut* accessKey_;
  CaptionFit fit_;
};

// ---------------------------------------------------------------- frame

class FrameBinding : public ControlBinding {
 public:
  FrameBinding(Frame& m, QGroupBox* box) : ControlBinding(m, box), box_(box) {}

 protected:
  bool synthesizesClicks() const override { return true; }
  void applySpecific() override {
    QString caption = ToQString(model_->caption());
    if (box_->title() != caption) box_->setTitle(caption);
  }

 private:
  QGroupBox* box_;
};

}  // namespace

QRect TriStateCheckBox::indicatorRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  // The quadrant switches are only as large as the old square.
  const int side = std::max(0, std::min({r.width(), r.height(), width(), height()}));
  return QStyle::visualRect(layoutDirection(), rect(),
                            QRect(0, (height() - side) / 2, side, side));
}

QRect TriStateCheckBox::textRect() const {
  // The old gap between the square and the caption.
  constexpr int Gap = 4;
  const QRect square = indicatorRect();
  const int left = square.width() + Gap;
  return QStyle::visualRect(layoutDirection(), rect(),
                            QRect(left, 0, std::max(0, width() - left), height()));
}

void TriStateCheckBox::paintEvent(QPaintEvent*) {
  Guarded([&] {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QStyleOptionButton square = opt;
    square.rect = indicatorRect();
    square.text.clear();
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, square);

    if (text().isEmpty()) return;
    const QRect area = textRect();
    if (area.isEmpty()) return;
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this)) flags |= Qt::TextHideMnemonic;
    if (HoldsTwoLines(font(), area.height())) flags |= Qt::TextWordWrap;
    p.save();
    p.setClipRect(area);
    style()->drawItemText(&p, area, flags, opt.palette, isEnabled(), text(), foregroundRole());
    p.restore();
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = fontMetrics().boundingRect(area, flags, text()).adjusted(-1, 0, 1, 0) & rect();
      p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  });
}

bool TriStateCheckBox::hitButton(const QPoint& pos) const {
  return GuardedOr(false, [&] { return rect().contains(pos); });
}

void TriStateCheckBox::nextCheckState() {
  // The grayed state is for code only; a click from it unchecks.
  Guarded([&] {
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
  });
}

Qt::CheckState ToQtCheckState(int value) {
  switch (value) {
    case 1: return Qt::Checked;
    case 2: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

int FromQtCheckState(int state) {
  switch (state) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

QString PlainCaption(const std::string& caption) {
  const QString in = ToQString(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == u'&' && i + 1 < in.size()) ++i;
    else if (in[i] == u'&') continue;
    out += in[i];
  }
  return out;
}

QRect ButtonContents(const QPushButton* button) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
}

bool HoldsTwoLines(const QFont& font, int height) {
  return height >= 2 * QFontMetrics(font).lineSpacing();
}

namespace {

// The bounding rectangle, not the advance: a last letter may reach past
// its advance, and would be cut at the box's edge.
bool Fits(const QFont& font, const QString& text, const QSize& box) {
  int flags = Qt::AlignLeft | Qt::AlignTop;
  if (HoldsTwoLines(font, box.height())) flags |= Qt::TextWordWrap;
  const QRect r = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
  return QRect(QPoint(0, 0), box).contains(r);
}

}  // namespace

QFont FittingFont(const QFont& base, const QString& text, const QSize& box) {
  if (text.isEmpty() || box.isEmpty() || Fits(base, text, box)) return base;
  // Narrower letters first, as they keep the caption as tall as its
  // neighbours; then smaller ones, down to what can still be read.
  constexpr int Stretches[] = {95, 90, 85, 80};
  constexpr int SmallestPixels = 7;
  const int pixels = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
  QFont f = base;
  for (int px = pixels; px >= std::min(pixels, SmallestPixels); --px) {
    f.setPixelSize(px);
    if (px < pixels) {
      f.setStretch(base.stretch());
      if (Fits(f, text, box)) return f;
    }
    for (int stretch : Stretches) {
      f.setStretch(stretch);
      if (Fits(f, text, box)) return f;
    }
  }
  return f;  // the smallest: as much of the caption as can be shown
}

ControlBinding* CreateControlView(Control& c, QWidget* parent) {
  ControlBinding* b = nullptr;
  switch (c.kind()) {
    case Control::Kind::TextBox:
      b = new TextBoxBinding(static_cast<TextBox&>(c), new TextBoxEdit(parent));
      break;
    case Control::Kind::CheckBox:
      b = new CheckBoxBinding(static_cast<CheckBox&>(c), new TriStateCheckBox(parent));
      break;
    case Control::Kind::ScrollBar:
      b = new ScrollBarBinding(static_cast<ScrollBar&>(c), new QScrollBar(Qt::Horizontal, parent));
      break;
    case Control::Kind::ComboBox:
      b = new ComboBoxBinding(static_cast<ComboBox&>(c), new QComboBox(parent));
      break;
    case Control::Kind::Button:
      b = new ButtonBinding(static_cast<CommandButton&>(c), new CommandButtonWidget(parent));
      break;
    case Control::Kind::Label:
      b = new LabelBinding(static_cast<Label&>(c), new QLabel(parent));
      break;
    case Control::Kind::Frame:
      b = new FrameBinding(static_cast<Frame&>(c), new QGroupBox(parent));
      break;
  }
  b->modelChanged();
  return b;
}

}  // namespace platform::qt
