// Pictures of the drawing window: saving its persistent image, loading a
// background picture, and painting the whole window in its background.
#include <exception>

#include "drawing_window/FrmTegn.h"
#include "platform/Failure.h"
#include "platform/Services.h"

namespace {

void ShowError(const std::string& text) {
  platform::services().msgBox(text, platform::OkOnly, "");
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string FrmTegn::PreserveFileName() {
  return platform::JoinPath(platform::services().appPath(), "preserve.$$$");
}

void FrmTegn::GemBillede(const std::string& fileName) {
  try {
    SavePic(fileName);
  } catch (const std::exception& e) {
    ShowError("Image could not be saved\r\n" + vb::DescriptionOf(e));
  }
}

// The codec replaces an existing file only once the new one is complete, so
// a failed save leaves the previous picture of that name intact.
void FrmTegn::SavePic(const std::string& fileName) {
  try {
    platform::services().savePicture(canvas.keptPicture(), fileName);
  } catch (const std::exception& e) {
    ShowError("Save picture: An error has occurred\r\n" + vb::DescriptionOf(e));
  }
}

void FrmTegn::LoadPic(const std::string& fileName) {
  try {
    platform::Bitmap picture = platform::services().loadPicture(fileName);
    canvas.setPicture(picture);
  } catch (const std::exception& e) {
    // Any failure on the snapshot means there is nothing to undo to.
    if (EndsWith(fileName, "$$$"))
      ShowError("Can't undo. 'Preserve' file not found.");
    else
      ShowError("Load picture: An error has occurred\r\n" + vb::DescriptionOf(e));
  }
}

void FrmTegn::TegnBoks() {
  try {
    canvas.boxFilled(0, 0, width(), height(), canvas.backColor());
  } catch (const std::exception& e) {
    ShowError("An error has occurred\r\n" + vb::DescriptionOf(e));
  }
}
