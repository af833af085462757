/*
 * Turns the program's dialog requests into Qt dialogs, prints a bitmap on one page and starts
 * other programs. For files, the request is first translated into a plain setup value, and only
 * then is a dialog built from it and run modally. The dialog functions answer false when the user
 * cancels and write their result only on acceptance. Printing and program start have no such
 * answer: they check their input first and raise an error for whatever fails.
 */
#include "platform/qt/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "platform/CommonDialog.h"
#include "platform/Numeric.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

namespace {

// Null when none of the program's windows is active; the dialog then simply has no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

bool HasWildcard(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

// An entry "Text" with the patterns *.txt and *.log becomes "Text (*.txt *.log)". An entry without
// patterns matches everything through "*", and one without a description shows its bare patterns.
QStringList NameFilters(const std::string& filter) {
  QStringList out;
  for (const FilterEntry& e : ParseFilter(filter)) {
    QStringList globs;
    for (const auto& p : e.patterns) globs << ToQString(p);
    const QString patterns = globs.isEmpty() ? QStringLiteral("*") : globs.join(QLatin1Char(' '));
    const QString description = ToQString(e.description).trimmed();
    // Qt reads the patterns from the last parenthesised group, so the
    // description may keep its group only when that group is exactly ours.
    if (description.endsWith(QStringLiteral("(") + patterns + QStringLiteral(")")))
      out << description;
    else if (description.isEmpty())
      out << patterns;
    else
      out << description + QStringLiteral(" (") + patterns + QStringLiteral(")");
  }
  return out;
}

QString DefaultSuffix(const std::string& defaultExt) {
  QString s = ToQString(defaultExt).trimmed();
  while (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
  return s;
}

FileDialogSetup SetupFileDialog(const FileRequest& request) {
  FileDialogSetup s;
  s.save = request.save;
  s.title = request.title.empty()
                ? (request.save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                : ToQString(request.title);
  s.nameFilters = NameFilters(request.filter);
  s.defaultSuffix = DefaultSuffix(request.defaultExt);
  s.directory = ToQString(request.initDir);
  // Each flag counts in one direction only: the overwrite prompt when saving, the existence check
  // when opening.
  s.confirmOverwrite = request.save && (request.flags & OfnOverwritePrompt);
  s.mustExist = !request.save && (request.flags & OfnFileMustExist);

  const QString preset = ToQString(request.fileName);
  if (!preset.isEmpty()) {
    // Splits the preset at its last slash. With the initial folder "/home/u", the preset
    // "maps/a.bmp" opens "/home/u/maps" and selects "a.bmp".
    const int slash = preset.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? preset : preset.mid(slash + 1);
    if (slash >= 0) {
      // For "/a.bmp" the part before the slash is empty, so the root has to be named explicitly.
      const QString folder = slash == 0 ? QStringLiteral("/") : preset.left(slash);
      s.directory = QDir::isAbsolutePath(folder) || s.directory.isEmpty()
                        ? folder
                        : QDir(s.directory).filePath(folder);
    }
    if (!HasWildcard(name)) s.selectedFile = name;
  }
  return s;
}

QAbstractPrintDialog::PrintDialogOptions PrintDialogOptions(int flags) {
  QAbstractPrintDialog::PrintDialogOptions o = QAbstractPrintDialog::PrintToFile |
                                               QAbstractPrintDialog::PrintShowPageSize |
                                               QAbstractPrintDialog::PrintCollateCopies;
  // These bits take choices away, so flags of 0 offer both the selection and the page range.
  if (!(flags & PdNoSelection)) o |= QAbstractPrintDialog::PrintSelection;
  if (!(flags & PdNoPageNums)) o |= QAbstractPrintDialog::PrintPageRange;
  return o;
}

// A 200 x 100 picture on a 1000 x 1000 page is scaled to 1000 x 500 and placed 250 below the top.
QRect FitKeepingAspect(QSize picture, QRect page) {
  if (picture.isEmpty() || page.isEmpty()) return {};
  const QSize size = picture.scaled(page.size(), Qt::KeepAspectRatio);
  return QRect(page.left() + (page.width() - size.width()) / 2,
               page.top() + (page.height() - size.height()) / 2, size.width(), size.height());
}

bool RunFileDialog(const FileRequest& request, std::string& chosen) {
  const FileDialogSetup s = SetupFileDialog(request);
  QFileDialog dialog(DialogParent(), s.title);
  dialog.setAcceptMode(s.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(s.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's option is the negative one, hence the inversion.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !s.confirmOverwrite);
  if (!s.nameFilters.isEmpty()) dialog.setNameFilters(s.nameFilters);
  dialog.setDefaultSuffix(s.defaultSuffix);
  if (!s.directory.isEmpty()) dialog.setDirectory(s.directory);
  if (!s.selectedFile.isEmpty()) dialog.selectFile(s.selectedFile);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return false;
  chosen = ToStdString(files.first());
  return true;
}

bool RunColorDialog(Color start, const std::string& title, Color& chosen) {
  const QColor c = QColorDialog::getColor(ToQColor(start), DialogParent(), ToQString(title));
  if (!c.isValid()) return false;
  // Red sits in the lowest byte, then green, then blue: red 255, green 128 and blue 0 give
  // 0x0080FF.
  chosen = static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
           (static_cast<Color>(c.blue()) << 16);
  return true;
}

bool RunPrintDialog(QPrinter& printer, const std::string& title, int flags) {
  QPrintDialog dialog(&printer, DialogParent());
  dialog.setWindowTitle(title.empty() ? QStringLiteral("Print") : ToQString(title));
  // Replaces the dialog's whole option set, so a choice missing from the mapping is switched off.
  dialog.setOptions(PrintDialogOptions(flags));
  return dialog.exec() == QDialog::Accepted;
}

void PrintBitmap(const Bitmap& picture, QPrinter& printer) {
  // The count must match exactly, because the image below reads width times height pixels straight
  // from this buffer. Widening to size_t before multiplying keeps a large picture from overflowing
  // int.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
    vb::Raise(vb::ErrInvalidPicture);
  // The image borrows the pixels without copying them, so the picture must stay unchanged until
  // painting ends. Rows follow each other without padding, four bytes to a pixel.
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                     picture.height, static_cast<qsizetype>(picture.width) * 4,
                     QImage::Format_RGB32);
  QPainter painter;
  if (!painter.begin(&printer)) {
    // PDF output has a file to name in the message; other output has a printer.
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QDir::toNativeSeparators(printer.outputFileName())
                              : printer.printerName();
    vb::Raise(ErrPrinterError,
              ToStdString(QStringLiteral("Printer error: cannot print on '%1'").arg(where)));
  }
  // Keep the pixels sharp: a figure of single dots blurs when smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(FitKeepingAspect(image.size(), QRect(0, 0, printer.width(), printer.height())),
                    image);
  // Ended by hand because the painter's destructor would lose the result, and with it a failure to
  // finish the page.
  if (!painter.end())
    vb::Raise(ErrPrinterError, "Printer error: the page could not be finished");
}

void StartDetached(const std::string& program, const std::vector<std::string>& args) {
  const QString name = ToQString(program);
  if (name.trimmed().isEmpty()) vb::Raise(vb::ErrFileNotFound, "Program not found: no name given");
  // QProcess would look the name up itself; doing it first tells a missing
  // program apart from one that cannot be run.
  const QString path = name.contains(QLatin1Char('/')) ? QFileInfo(name).absoluteFilePath()
                                                       : QStandardPaths::findExecutable(name);
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    vb::Raise(vb::ErrFileNotFound,
              ToStdString(QStringLiteral("Program not found: '%1'").arg(name)));
  // Directories usually carry the execute permission too, so they are ruled out separately.
  if (info.isDir() || !info.isExecutable())
    vb::Raise(ErrPermissionDenied,
              ToStdString(QStringLiteral("Cannot start '%1': it is not a program").arg(name)));

  QProcess process;
  process.setProgram(path);
  QStringList arguments;
  for (const auto& a : args) arguments << ToQString(a);
  // Arguments go over as a list, so one containing spaces stays a single argument without quoting.
  process.setArguments(arguments);
  if (!process.startDetached())
    vb::Raise(ErrPermissionDenied, ToStdString(QStringLiteral("Cannot start '%1': %2")
                                                   .arg(name, process.errorString())));
}

}  // namespace platform::qt
