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

// Reports a failure that escaped a handler, so that it never unwinds
// through Qt's event dispatch (which does not support exceptions).
void ReportUnhandled(const std::exception_ptr& e);

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace platform::qt
