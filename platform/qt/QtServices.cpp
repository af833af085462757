#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace platform::qt {

void QtServices::yield() { QCoreApplication::processEvents(); }

int QtServices::msgBox(const std::string& prompt, int buttons, const std::string& title) {
  QString caption = title.empty() ? QStringLiteral("Cyclotrace") : QString::fromStdString(title);
  if (buttons == YesNo) {
    auto r = QMessageBox::question(nullptr, caption, QString::fromStdString(prompt),
                                   QMessageBox::Yes | QMessageBox::No);
    return r == QMessageBox::Yes ? ResultYes : ResultNo;
  }
  QMessageBox::information(nullptr, caption, QString::fromStdString(prompt));
  return ResultOk;
}

double QtServices::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() * double(TwipsPerPixel) : Services::screenWidth();
}

double QtServices::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() * double(TwipsPerPixel) : Services::screenHeight();
}

}  // namespace platform::qt
