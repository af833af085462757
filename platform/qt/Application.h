// The program's application object.
#pragma once

#include <QApplication>

namespace platform::qt {

// Every event goes through notify(): a failure that would leave it, and with
// it Qt's event dispatch, which does not carry exceptions, is shown as the
// program shows a failure that no procedure handled, and the event loop goes
// on. The program's own handlers catch their failures where they happen
// (Guarded, the rule of platform/qt/): this is only the last net, for what
// Qt itself throws.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // How many failures this net has caught. While every handler keeps the
  // rule, none of the program's own ever counts here.
  int lastResortCatches() const { return lastResortCatches_; }

 private:
  int lastResortCatches_ = 0;
};

}  // namespace platform::qt
