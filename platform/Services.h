// What the program asks of the machine it runs on: the event loop, message
// boxes, the random generator, the screen, the program's folder, pictures on
// disk and ending the process. The Qt side installs the real services; tests
// install their own to script answers and count calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace platform {

class Form;

enum MsgBoxButtons : int { OkOnly = 0, YesNo = 4 };
enum MsgBoxResult : int { ResultOk = 1, ResultYes = 6, ResultNo = 7 };

using vb::ErrPermissionDenied;
using vb::ErrPrinterError;

// What a file dialog shows when it opens.
struct FileRequest {
  bool save = false;       // the save dialog; otherwise the open dialog
  std::string title;       // empty: the window system's own title
  std::string filter;      // "Description|pattern|Description|pattern", the first chosen
  std::string defaultExt;  // added to a name typed without extension
  std::string initDir;
  std::string fileName;    // preset name, may carry a folder
  int flags = 0;           // the dialog's option bits (CommonDialog.h names them)
};

class Services {
 public:
  virtual ~Services() = default;

  // Lets pending events run (nested inside the caller), as DoEvents did.
  virtual void yield() {}

  // A modal message box. An empty title shows the program's name.
  virtual int msgBox(const std::string& prompt, int buttons, const std::string& title);

  // The next value in [0, 1) of the one shared generator.
  virtual double rnd();
  // Seeds the generator from the clock.
  virtual void randomize();

  // The screen's size in twips.
  virtual double screenWidth() { return 1920.0 * TwipsPerPixel; }
  virtual double screenHeight() { return 1080.0 * TwipsPerPixel; }

  // The folder the program was started from, without a trailing separator.
  virtual std::string appPath();

  // Pictures as Windows bitmap files. Failures are vb::Error values.
  virtual void savePicture(const Bitmap& picture, const std::string& path);
  virtual Bitmap loadPicture(const std::string& path);

  // The common dialogs, modal. Each returns false when the user cancels and
  // then leaves its out-parameter alone. Headless there is nobody to ask,
  // so every dialog is cancelled.
  //
  // The file dialog returns the chosen path as the user gave it. Replacing
  // an existing file asks no question, and a name that does not exist is
  // accepted, unless `flags` asks for that.
  virtual bool chooseFile(const FileRequest& request, std::string& chosen) { return false; }
  virtual bool chooseColor(Color start, const std::string& title, Color& chosen) { return false; }
  // Lets the user pick the printer that printPicture uses next.
  virtual bool choosePrinter(const std::string& title, int flags) { return false; }

  // Prints the picture on one page of the printer chosen last (the default
  // printer before any choice), as large as the page allows without
  // distorting it. Failures are vb::Error values; headless there is no
  // printer.
  virtual void printPicture(const Bitmap& picture);

  // Starts the command line `commandLine`: split into a program and its
  // arguments by the usual quoting rules (blanks separate, double quotes
  // group, a tripled double quote is one), with `args` appended, each as one
  // argument exactly as given. No shell sees any of it, so ';', '$' and
  // the like mean nothing special. Does not wait for the program. A command
  // that cannot be started is a vb::Error that names it; headless nothing
  // can be started.
  virtual void startCommand(const std::string& commandLine, const std::vector<std::string>& args);

  // Opens `path` with the desktop's default program for files of its kind,
  // without waiting for it; false when the desktop has none or it cannot be
  // started. Headless there is no desktop.
  virtual bool openWithDesktop(const std::string& path) { return false; }

  // Gives a window its view on the screen; called when a window without
  // one is first shown. Headless, windows have no view.
  virtual void attach(Form&) {}

  // Ends the process at once: nothing is saved, no handler runs.
  [[noreturn]] virtual void endProcess();

  // Runs `task` later, from the event loop, once the handler now running
  // has returned: for work that must not happen inside that handler, such
  // as destroying the window whose handler it is. Headless, the tasks wait
  // until runPosted() stands in for the event loop.
  virtual void post(std::function<void()> task);
  // Runs the waiting tasks in the order they were posted, also those that
  // they post themselves.
  void runPosted();

 protected:
  unsigned long long seed_ = 0x2545F4914F6CDD1DULL;
  std::vector<std::function<void()>> posted_;
};

Services& services();
// Installs `s` (not owned) as the services; nullptr goes back to the
// headless defaults.
void setServices(Services* s);

// Joins a folder and a file name with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& file);

}  // namespace platform
