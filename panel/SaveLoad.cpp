#include "panel/SaveLoad.h"

#include <exception>
#include <optional>
#include <string>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

enum class FileKind { Picture, Parameters, Other };

std::string LastChars(const std::string& s, std::size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

// By the last four characters, in any case.
FileKind KindOf(const std::string& name) {
  std::string tail = LastChars(name, 4);
  for (char& c : tail)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (tail == ".BMP") return FileKind::Picture;
  if (tail == ".PAR") return FileKind::Parameters;
  return FileKind::Other;
}

void ShowWrongExtension(const std::string& name) {
  platform::services().msgBox("Wrong file extension: " + LastChars(name, 3), platform::OkOnly, "");
}

// A cancelled dialog is silent, and so is a folder that does not exist;
// every other failure is shown with its number and text.
void Report(const std::string& prefix, const vb::Error& e) {
  if (e.number() == vb::ErrCancel || e.number() == vb::ErrPathNotFound) return;
  // The number as it was always printed: a blank in place of a plus sign.
  const std::string number = (e.number() >= 0 ? " " : "") + std::to_string(e.number());
  platform::services().msgBox(prefix + number + " " + e.description(), platform::OkOnly, "");
}

}  // namespace

void FrmIndstil::Command4_Click() {
  // Even a cancelled Save counts: the next Clean paints the whole window.
  Command3.tag = "slet";
  try {
    CommonDialog1.dialogTitle = "Save picture";
    CommonDialog1.fileName.clear();
    if (!CommonDialog1.showSave()) return;
    const std::string name = CommonDialog1.fileName;
    if (name.empty()) return;
    switch (KindOf(name)) {
      case FileKind::Picture:
        frmTegn->GemBillede(name);
        break;
      case FileKind::Parameters:
        FilesAndTools.ParameterFileName = name;
        GemParameterfil();
        break;
      case FileKind::Other:
        ShowWrongExtension(name);
        break;
    }
  } catch (const std::exception& e) {
    Report("File save error : ", vb::FailureOf(e));
  }
}

void FrmIndstil::Command5_Click() {
  platform::Canvas& drawing = frmTegn->canvas;
  const bool keptAutoRedraw = drawing.autoRedraw();
  const Single keptRadius = PreviewSettings.PreviewRadius;
  auto restore = [&] {
    PreviewSettings.PreviewRadius = keptRadius;
    drawing.setAutoRedraw(keptAutoRedraw);
  };

  std::optional<vb::Error> failure;
  try {
    // No preview field by field while a file fills the panel.
    PreviewSettings.PreviewRadius = 0;
    drawing.setAutoRedraw(false);

    CommonDialog1.dialogTitle = "Load picture";
    CommonDialog1.fileName.clear();
    if (CommonDialog1.showOpen() && !CommonDialog1.fileName.empty()) {
      const std::string name = CommonDialog1.fileName;
      switch (KindOf(name)) {
        case FileKind::Picture:
          frmTegn->LoadPic(name);
          Command3.tag = "slet";
          break;
        case FileKind::Parameters: {
          FilesAndTools.ParameterFileName = name;
          HentParameterfil();
          Command3.tag = "slet";
          PreviewSettings.PreviewRadius = keptRadius;
          bool isPreview = true;
          TegnFigur(isPreview);
          // The sliders take the loaded texts; the reader has unchecked
          // Sliders itself when a text cannot be shown on them.
          if (chkSliders.value() == 1 && chkSliders.onClick) chkSliders.onClick();
          break;
        }
        case FileKind::Other:
          ShowWrongExtension(name);
          break;
      }
    }
  } catch (const std::exception& e) {
    failure = vb::FailureOf(e);
  }

  // On every way out, and before any message.
  try {
    restore();
  } catch (const std::exception&) {
  }
  if (failure) Report("File load error : ", *failure);
}

void WireSaveLoad(FrmIndstil& panel) {
  panel.Command4.onClick = [&panel] { panel.Command4_Click(); };
  panel.Command5.onClick = [&panel] { panel.Command5_Click(); };
}
