// Small conversions between the window models and Qt, and the guard that
// keeps the program's failures out of Qt's event dispatch.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/Canvas.h"

namespace platform::qt {

inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string ToStdString(const QString& s) { return s.toStdString(); }

// The program's colours are red + 256 * green + 65536 * blue.
inline QColor ToQColor(Color c) {
  return QColor(static_cast<int>(c & 0xffu), static_cast<int>((c >> 8) & 0xffu),
                static_cast<int>((c >> 16) & 0xffu));
}

inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double PixelsToTwips(double px) { return px * TwipsPerPixel; }

inline QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

// 1 left, 2 right, 4 middle; 0 for buttons the program has no number for.
int ButtonCode(Qt::MouseButton b);
int ButtonMask(Qt::MouseButtons b);
// 1 Shift + 2 Ctrl + 4 Alt.
int ShiftCode(Qt::KeyboardModifiers m);

// A caption whose "&" marks the access key ("&&" is a plain "&"), as rich
// text with the key letter underlined, for widgets that have no mnemonics
// of their own.
QString AccessKeyRichText(const std::string& caption);

// No exception ever unwinds through a Qt frame. Qt does not carry
// exceptions: its frames run no clean-ups on the way (what they hold leaks),
// and whatever Qt was in the middle of for the event, a mouse grab, the
// button state, enter and leave tracking, a painter, is left half done.
// So this is the rule of platform/qt/:
// - every Qt virtual that a class here overrides (event handlers, filters,
//   paintEvent, style hooks, ...) runs its whole body in Guarded, or in
//   GuardedOr when it returns a value;
// - every slot, lambda or timer that is connected or queued here is
//   wrapped in GuardedSlot (or runs in Guarded itself).
// A failure is then reported where it happened, and Qt goes on as if the
// handler had returned normally. Application::notify stays only as the last
// net, for what Qt itself throws.

// Shows a failure that no handler of the program took, as the program shows
// such failures.
void ReportUnhandled(const std::exception_ptr& e) noexcept;

template <class F>
void Guarded(F&& f) noexcept {
  try {
    f();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

// The same for a handler that answers Qt: `onFailure` when it fails.
template <class R, class F>
R GuardedOr(R onFailure, F&& f) noexcept {
  try {
    return f();
  } catch (...) {
    ReportUnhandled(std::current_exception());
    return onFailure;
  }
}

// A callable for QObject::connect, QTimer and queued calls that runs `f`
// with the signal's arguments in Guarded. It takes as many arguments as `f`
// does, so Qt passes it what `f` asks for.
template <class F>
class GuardedSlot {
 public:
  explicit GuardedSlot(F f) : f_(std::move(f)) {}
  template <class... A>
  auto operator()(A&&... args) -> decltype(std::declval<F&>()(std::forward<A>(args)...), void()) {
    Guarded([&] { f_(std::forward<A>(args)...); });
  }

 private:
  F f_;
};

}  // namespace platform::qt
