// The program's application object.
#pragma once

#include <QApplication>

namespace platform::qt {

// Every event goes through notify(): a failure that would leave an event
// handler, and with it Qt's event dispatch, which does not carry exceptions,
// is shown as the program shows a failure that no procedure handled, and the
// event loop goes on. The program's own handlers catch their failures
// nearer to where they happen (Guarded); this is the net under everything
// else that runs from the event loop.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform::qt
