// The common dialogs, printing and program start on Qt. The mappings from
// the dialog's properties to Qt's settings are plain functions, so they can
// be checked without opening a modal dialog.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform::qt {

// A filter text as Qt's name filters, "Description (*.a *.b)". A
// description that already ends in its own patterns in parentheses is kept
// as it is, so "Pictures (*.bmp)|*.bmp" does not show them twice.
QStringList NameFilters(const std::string& filter);

// The default extension as Qt's default suffix: no leading dot.
QString DefaultSuffix(const std::string& defaultExt);

// Everything a QFileDialog is given for one request.
struct FileDialogSetup {
  bool save = false;
  QString title;
  QStringList nameFilters;
  QString defaultSuffix;
  QString directory;     // where the dialog opens
  QString selectedFile;  // the name preset in it; empty for none
  bool confirmOverwrite = false;
  bool mustExist = false;
};

// An empty title becomes "Open" or "Save As". A preset file name with a
// folder opens that folder (a relative one below the initial folder); a
// preset name holding wildcards is not preselected.
FileDialogSetup SetupFileDialog(const FileRequest& request);

// The print dialog's choices for the dialog's option bits.
QAbstractPrintDialog::PrintDialogOptions PrintDialogOptions(int flags);

// The largest rectangle with the picture's proportions inside `page`,
// centred in it; empty for an empty picture or page.
QRect FitKeepingAspect(QSize picture, QRect page);

bool RunFileDialog(const FileRequest& request, std::string& chosen);
bool RunColorDialog(Color start, const std::string& title, Color& chosen);
bool RunPrintDialog(QPrinter& printer, const std::string& title, int flags);

// One page with the picture scaled to it. Failures are vb::Error values:
// vb::ErrInvalidPicture for an empty picture, ErrPrinterError when the
// printer cannot be started.
void PrintBitmap(const Bitmap& picture, QPrinter& printer);

// Starts the program without a shell and without waiting. A program that is
// not found is vb::ErrFileNotFound; one that is there but cannot be run is
// ErrPermissionDenied; both name the program in their description.
void StartDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform::qt
