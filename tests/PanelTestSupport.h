// Both main windows on a scripted machine: message boxes are recorded, the
// screen size and the program's folder are chosen by the test, pictures live
// in memory, and ending the process throws instead of ending the tests.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "MachineFixture.h"
#include "platform/Numeric.h"

namespace paneltest {

using machinetest::ProcessEnded;
using machinetest::ShownBox;

class ScriptedServices : public machinetest::MachineServices {
 public:
  // The pictures under the names they were saved as.
  std::map<std::string, platform::Bitmap>& files = pictures;
  int yields = 0;
  double screenW = 1920.0 * platform::TwipsPerPixel;
  double screenH = 1080.0 * platform::TwipsPerPixel;
  // A save to this name fails with the given error number.
  std::string failingSave;
  int failingSaveError = vb::ErrPathNotFound;
  // Runs at every yield, so a test can act "during" long work.
  std::function<void()> onYield;
  // Runs while a message box is up, before it is answered.
  std::function<void(const std::string&)> onMsgBox;

  void yield() override {
    ++yields;
    if (onYield) onYield();
  }
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    boxes.push_back({prompt, buttons, title});
    if (onMsgBox) onMsgBox(prompt);
    return buttons == platform::YesNo ? platform::ResultYes : platform::ResultOk;
  }
  double screenWidth() override { return screenW; }
  double screenHeight() override { return screenH; }
  void savePicture(const platform::Bitmap& picture, const std::string& path) override {
    if (path == failingSave) vb::Raise(failingSaveError);
    MachineServices::savePicture(picture, path);
  }
};

// A fresh process: records at their process-start state, the drawing window
// made and shown as the program's start does, and the panel created. The
// panel's load runs only when the test asks for it, so a test can change the
// machine first.
class PanelFixture : public machinetest::MachineFixture<ScriptedServices> {
 protected:
  PanelFixture() : MachineFixture("panel") {}

  void SetUp() override {
    MachineFixture::SetUp();
    StartWindows();
  }

  void Load() { panel->Form_Load(); }
};

}  // namespace paneltest
