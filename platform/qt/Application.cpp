/*
 * Passes each event to Qt inside a catch-all, so an escaping exception is counted, reported and
 * answered as not handled.
 */
#include "platform/qt/Application.h"

#include <exception>

#include "platform/qt/QtBridge.h"

namespace platform::qt {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ++lastResortCatches_;
    ReportUnhandled(std::current_exception());
    return false;
  }
}

}  // namespace platform::qt
