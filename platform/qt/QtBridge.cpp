/*
 * Turns Qt's mouse buttons and modifiers into the program's codes, captions into rich text, and
 * uncaught exceptions into a message box. The conversions keep no state. ReportUnhandled is where
 * Guarded and GuardedOr end up, so it must let nothing escape itself.
 */
#include "platform/qt/QtBridge.h"

#include "platform/Failure.h"
#include "platform/Forms.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

namespace platform::qt {

int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

int ButtonMask(Qt::MouseButtons b) {
  int mask = 0;
  if (b & Qt::LeftButton) mask |= LeftButton;
  if (b & Qt::RightButton) mask |= RightButton;
  if (b & Qt::MiddleButton) mask |= MiddleButton;
  return mask;
}

int ShiftCode(Qt::KeyboardModifiers m) {
  int shift = 0;
  if (m & Qt::ShiftModifier) shift |= ShiftMask;
  if (m & Qt::ControlModifier) shift |= CtrlMask;
  if (m & Qt::AltModifier) shift |= AltMask;
  return shift;
}

// Characters are escaped one by one, so markup in a caption shows as text. "S&ave && E&xit"
// underlines the a, prints one ampersand and leaves the x plain; a lone "&" at the very end is
// printed.
QString AccessKeyRichText(const std::string& caption) {
  const QString text = ToQString(caption);
  QString out;
  out.reserve(text.size() + 8);
  bool underlined = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    if (c == u'&' && i + 1 < text.size()) {
      ++i;
      c = text.at(i);
      // Only the first single "&" marks a key; later ones just vanish, as
      // the old captions showed them.
      if (c != u'&' && !underlined) {
        underlined = true;
        out += QStringLiteral("<u>") + QString(c).toHtmlEscaped() + QStringLiteral("</u>");
        continue;
      }
    }
    if (c == u'\n') {
      out += QStringLiteral("<br>");
    } else if (c == u' ' && (i + 1 < text.size() && text.at(i + 1) == u' ')) {
      // Rich text collapses runs of spaces, so a space followed by another is made non-breaking:
      // three in a row give two of these and a plain one.
      out += QStringLiteral("&nbsp;");
    } else {
      out += QString(c).toHtmlEscaped();
    }
  }
  return out;
}

void ReportUnhandled(const std::exception_ptr& e) noexcept {
  try {
    std::string message = "Run-time error";
    try {
      // Rethrowing recovers the exception's type; one not derived from std::exception leaves just
      // the bare heading.
      std::rethrow_exception(e);
    } catch (const std::exception& err) {
      const vb::Error failure = vb::FailureOf(err);
      message += " '" + std::to_string(failure.number()) + "':\n\n" + failure.description();
    } catch (...) {
    }
    services().msgBox(message, OkOnly, "");
  } catch (...) {
    // Nothing is left to tell the user with, not even the memory for the
    // text; the event loop must go on.
  }
}

}  // namespace platform::qt
