#include <string>

#include "app/Module1.h"
#include "platform/NumberText.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  // Wayland lets no program place its windows or read where they are, and
  // the panel sits beside the drawing window: take X11 when it is there and
  // the user has not chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  platform::qt::Application app(argc, argv);
  platform::qt::QtServices services;
  platform::setServices(&services);
  vb::SetDecimalSeparator(platform::qt::UserDecimalSeparator());

  // QApplication has taken its own options out of argv by now.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += QString::fromLocal8Bit(argv[i]).toStdString();
  }
  platform::qt::Guarded([&] { Module1::Main(commandLine); });
  return app.exec();
}
