#include <QApplication>

#include "app/Module1.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::qt::QtServices services;
  platform::setServices(&services);
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  Module1::Main(commandLine);
  return app.exec();
}
