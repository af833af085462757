// Both main windows on a scripted machine: message boxes are recorded, the
// screen size and the program's folder are chosen by the test, pictures live
// in memory, and ending the process throws instead of ending the tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

namespace paneltest {

struct ProcessEnded {};

struct ShownBox {
  std::string prompt;
  int buttons;
  std::string title;
};

class ScriptedServices : public platform::Services {
 public:
  std::vector<ShownBox> boxes;
  int yields = 0;
  int randomizes = 0;
  double screenW = 1920.0 * platform::TwipsPerPixel;
  double screenH = 1080.0 * platform::TwipsPerPixel;
  std::string folder;
  std::map<std::string, platform::Bitmap> files;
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
  void randomize() override { ++randomizes; }
  double screenWidth() override { return screenW; }
  double screenHeight() override { return screenH; }
  std::string appPath() override { return folder; }
  void savePicture(const platform::Bitmap& picture, const std::string& path) override {
    if (path == failingSave) vb::Raise(failingSaveError);
    files[path] = picture;
  }
  platform::Bitmap loadPicture(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) vb::Raise(vb::ErrFileNotFound);
    return it->second;
  }
  [[noreturn]] void endProcess() override { throw ProcessEnded{}; }

  std::vector<std::string> prompts() const {
    std::vector<std::string> r;
    for (const auto& b : boxes) r.push_back(b.prompt);
    return r;
  }
};

// A fresh process: records at their process-start state, the drawing window
// made and shown as the program's start does, and the panel created. The
// panel's load runs only when the test asks for it, so a test can change the
// machine first.
class PanelFixture : public ::testing::Test {
 protected:
  ScriptedServices svc;
  std::unique_ptr<FrmTegn> tegn;
  std::unique_ptr<FrmIndstil> panel;

  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() /
               ("cyclo-panel-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    svc.folder = dir.string();
    platform::setServices(&svc);
    Module1::ResetRecords();
    tegn = std::make_unique<FrmTegn>();
    Module1::frmTegn = tegn.get();
    tegn->show();
    panel = std::make_unique<FrmIndstil>();
    Module1::frmIndstil = panel.get();
  }

  void TearDown() override {
    Module1::frmIndstil = nullptr;
    Module1::frmTegn = nullptr;
    panel.reset();
    tegn.reset();
    platform::setServices(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(svc.folder, ec);
  }

  void Load() { panel->Form_Load(); }
};

}  // namespace paneltest
