// The services of a real session: Qt's event loop, message boxes, screen,
// picture files, and a view for every window that is shown.
#pragma once

#include <QLocale>

#include "platform/Services.h"

namespace platform::qt {

class QtServices : public Services {
 public:
  // Runs pending events. Windows repaint what was drawn at most at screen
  // rate, so yielding often stays cheap.
  void yield() override;
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
  double screenWidth() override;
  double screenHeight() override;
  void savePicture(const Bitmap& picture, const std::string& path) override;
  Bitmap loadPicture(const std::string& path) override;
  void attach(Form& form) override;
  // No file stays open across handlers, so nothing is lost by skipping the
  // static destructors, which would run under live widgets.
  [[noreturn]] void endProcess() override;
  // Queued on the application object, so the task runs from the event
  // loop after the current event has been handled.
  void post(std::function<void()> task) override;
};

// The decimal separator of the user's locale, for the number writers.
char UserDecimalSeparator(const QLocale& locale = QLocale());

}  // namespace platform::qt
