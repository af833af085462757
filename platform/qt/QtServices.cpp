#include "platform/qt/QtServices.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <cstdlib>
#include <utility>

#include "platform/Forms.h"
#include "platform/qt/CommonDialogs.h"
#include "platform/qt/FormView.h"
#include "platform/qt/MainContextIdle.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

void QtServices::yield() {
  // A service with nothing to serve still costs a system call and the
  // event loop's bookkeeping, 1 to 2 us, and the curve engine yields every
  // 100 points at its usual step size. When Qt runs on GLib's main context
  // and that context has nothing ready, the call would dispatch nothing.
  static const bool onGlib = [] {
    QAbstractEventDispatcher* d = QCoreApplication::eventDispatcher();
    return d && d->inherits("QEventDispatcherGlib");
  }();
  if (onGlib && MainContextIdle()) return;
  QCoreApplication::processEvents();
}

int QtServices::msgBox(const std::string& prompt, int buttons, const std::string& title) {
  QString caption = title.empty() ? QStringLiteral("Cyclotrace") : ToQString(title);
  QMessageBox box(QMessageBox::NoIcon, caption, ToQString(prompt));
  if (buttons == YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? ResultYes : ResultNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return ResultOk;
}

double QtServices::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? PixelsToTwips(s->geometry().width()) : Services::screenWidth();
}

double QtServices::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? PixelsToTwips(s->geometry().height()) : Services::screenHeight();
}

void QtServices::savePicture(const Bitmap& picture, const std::string& path) {
  SaveBitmapFile(picture, path);
}

Bitmap QtServices::loadPicture(const std::string& path) { return LoadBitmapFile(path); }

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

QPrinter& QtServices::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtServices::chooseFile(const FileRequest& request, std::string& chosen) {
  return RunFileDialog(request, chosen);
}

bool QtServices::chooseColor(Color start, const std::string& title, Color& chosen) {
  return RunColorDialog(start, title, chosen);
}

bool QtServices::choosePrinter(const std::string& title, int flags) {
  return RunPrintDialog(printer(), title, flags);
}

void QtServices::printPicture(const Bitmap& picture) { PrintBitmap(picture, printer()); }

void QtServices::setPrintOutputFile(const std::string& path) {
  // A fresh printer, so nothing the print dialog chose earlier leaks into
  // the file or back out of it.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!path.empty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(ToQString(path));
  }
}

void QtServices::startCommand(const std::string& commandLine, const std::vector<std::string>& args) {
  const QStringList parts = QProcess::splitCommand(ToQString(commandLine));
  if (parts.isEmpty()) {
    StartDetached("", args);  // fails, naming the missing program
    return;
  }
  std::vector<std::string> arguments;
  for (qsizetype i = 1; i < parts.size(); ++i) arguments.push_back(ToStdString(parts.at(i)));
  arguments.insert(arguments.end(), args.begin(), args.end());
  StartDetached(ToStdString(parts.front()), arguments);
}

bool QtServices::openWithDesktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void QtServices::attach(Form& form) {
  // The window lives until the form goes (FormWindow::formDestroyed).
  if (!form.view) new FormWindow(form);
}

void QtServices::endProcess() { std::_Exit(0); }

void QtServices::post(std::function<void()> task) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), GuardedSlot(std::move(task)),
                            Qt::QueuedConnection);
}

char UserDecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
  return '.';
}

}  // namespace platform::qt
