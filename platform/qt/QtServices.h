// The services of a real session: Qt's event loop, message boxes, screen,
// picture files, and a view for every window that is shown.
#pragma once

#include <QLocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

class QPrinter;

namespace platform::qt {

class QtServices : public Services {
 public:
  // Runs every pending event. Windows repaint what was drawn at most at
  // screen rate, and a yield with nothing pending returns without a system
  // call, so yielding often stays cheap.
  void yield() override;
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
  double screenWidth() override;
  double screenHeight() override;
  void savePicture(const Bitmap& picture, const std::string& path) override;
  Bitmap loadPicture(const std::string& path) override;
  bool chooseFile(const FileRequest& request, std::string& chosen) override;
  bool chooseColor(Color start, const std::string& title, Color& chosen) override;
  bool choosePrinter(const std::string& title, int flags) override;
  void printPicture(const Bitmap& picture) override;
  void startCommand(const std::string& commandLine, const std::vector<std::string>& args) override;
  bool openWithDesktop(const std::string& path) override;
  void attach(Form& form) override;
  // No file stays open across handlers, so nothing is lost by skipping the
  // static destructors, which would run under live widgets.
  [[noreturn]] void endProcess() override;
  // Queued on the application object, so the task runs from the event
  // loop after the current event has been handled.
  void post(std::function<void()> task) override;

  // Sends every later print to a PDF file at `path` instead of a printer;
  // an empty path goes back to the printer.
  void setPrintOutputFile(const std::string& path);

  QtServices();
  ~QtServices() override;

 private:
  // The printer the print dialog configured, kept for the next print.
  QPrinter& printer();
  std::unique_ptr<QPrinter> printer_;
};

// The decimal separator of the user's locale, for the number writers.
char UserDecimalSeparator(const QLocale& locale = QLocale());

}  // namespace platform::qt
