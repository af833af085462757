// Both main windows after the panel's real load, on a scripted machine: the
// file dialog answers from a script, message boxes are recorded and answered
// from a script, pictures live in memory, and every run of the curve engine
// is recorded (preview or drawing) at its first point. Parameter files are
// real files in a folder of the test's own.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "panel/SaveLoad.h"
#include "platform/NumberText.h"

namespace parfiletest {

using machinetest::ProcessEnded;
using machinetest::ShownBox;

class ScriptedServices : public machinetest::MachineServices {
 public:
  // Answers to Yes/No boxes in turn; Yes once they run out.
  std::deque<int> answers;
  std::function<void(const ShownBox&)> onMsgBox;

  // What the file dialog returns in turn: a name, or nothing for Cancel.
  std::deque<std::optional<std::string>> chosenFiles;
  std::vector<platform::FileRequest> fileRequests;
  // Replaces the script when set (a dialog that fails, say).
  std::function<bool(const platform::FileRequest&, std::string&)> onChooseFile;

  // What the colour dialog returns in turn; Cancel once they run out.
  std::deque<platform::Color> colorAnswers;

  // One entry per curve-engine run: true for a preview.
  std::vector<bool> runs;

  // Runs at every yield, after the run is recorded.
  std::function<void()> onYield;
  // Yields in progress, one inside the other, and the most there have been.
  int yieldDepth = 0, deepestYield = 0;

  void yield() override {
    deepestYield = std::max(deepestYield, ++yieldDepth);
    if (Module1::CurveEngine.CurveLoopBusy && Module1::CurveEngine.CurveStepIndex == 0)
      runs.push_back(Module1::DrawingRunState.PreviewActive);
    if (onYield) onYield();
    --yieldDepth;
  }
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    boxes.push_back({prompt, buttons, title});
    if (onMsgBox) onMsgBox(boxes.back());
    if (buttons != platform::YesNo) return platform::ResultOk;
    if (answers.empty()) return platform::ResultYes;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool chooseFile(const platform::FileRequest& request, std::string& chosen) override {
    fileRequests.push_back(request);
    if (onChooseFile) return onChooseFile(request, chosen);
    if (chosenFiles.empty()) return false;
    auto next = chosenFiles.front();
    chosenFiles.pop_front();
    if (!next) return false;
    chosen = *next;
    return true;
  }

  bool chooseColor(platform::Color, const std::string&, platform::Color& chosen) override {
    if (colorAnswers.empty()) return false;
    chosen = colorAnswers.front();
    colorAnswers.pop_front();
    return true;
  }

  int previews() const { return static_cast<int>(std::count(runs.begin(), runs.end(), true)); }
  int drawings() const { return static_cast<int>(std::count(runs.begin(), runs.end(), false)); }
};

class ParameterFilePanel : public machinetest::MachineFixture<ScriptedServices> {
 protected:
  ParameterFilePanel() : MachineFixture("parfile") {}

  void SetUp() override {
    MachineFixture::SetUp();
    vb::SetDecimalSeparator('.');
    StartProcess();
  }

  void TearDown() override {
    CloseWindows();
    Module1::ResetRecords();
    MachineFixture::TearDown();
    vb::SetDecimalSeparator('.');
  }

  // A fresh process: new windows, the records at their start, the panel's
  // load run, Save and Load wired; nothing recorded yet.
  void StartProcess() {
    CloseWindows();
    StartWindows();
    panel->Form_Load();
    WireSaveLoad(*panel);
    svc.boxes.clear();
    svc.runs.clear();
  }

  void LoadFile(const std::string& path) {
    Module1::FilesAndTools.ParameterFileName = path;
    panel->HentParameterfil();
  }
  void SaveFile(const std::string& path) {
    Module1::FilesAndTools.ParameterFileName = path;
    panel->GemParameterfil();
  }
};

// The 74 lines of a figure in exactly the form the program writes them.
// Every value differs from what the panel's load leaves, so a line that is
// not applied shows.
inline std::vector<std::string> SampleLines() {
  return {
      "2", "3", "1.5", "",       // 1-4: Amplitude X, Frequency X, Amplitude Y, Frequency Y
      "1", "2", "3", "1",        // 5-8: Power 1 X, 2 X, 1 Y, 2 Y
      "0.25", "1", "0.5", "2",   // 9-12: Rotation X, Stretch X, Rotation Y, Stretch Y
      " 65535", " 8421376",      // 13-14: current colour (yellow), background (teal)
      ".8", ".6", "100", "-100",  // 15-18: Radius X, Y, Offset X, Y
      "2", "1000", "1",          // 19-21: pen size, step size, times
      "1", "1.1", ".5", "0.25",  // 22-25: spiral fixed X, Y, spiral move X, Y
      "3",                       // 26: pen style value
      "7", "12",                 // 27-28: XOR Pen, Circle
      "-156", "200", "2.5", "10", "4",  // 29-33: red, mirror X set
      "20", "220", "-1.5", "0", "17",   // 34-38: green, mirror Y clear
      "-256", "255", "0", "5", "87",    // 39-43: blue, swap set
      "3", "255",                       // 44-45: pattern Vertical, ink red
      "0.2", "0.3", "2", "3", "0.1", "",  // 46-51: cyclo and combine
      "1", "0", "1", "0", "1", "2", "0", "1", "0", "1",  // 52-61: the switches
      " 7", " .5", "-.25",                               // 62-64: effect, centre
      " 3", " 4", " .75", " 1.25", " 5", " 6", " 7", " 8", " 9", " 10",  // 65-74
  };
}

}  // namespace parfiletest
